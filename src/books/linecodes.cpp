/*
 * Turns the two-letter starts of a page's line labels into block codes, and turns such codes back
 * into colours. ResetPageCodes scans down once, holding a heading, question or answer open until a
 * later line or the page end settles its length. ColourBlocks needs only the codes and each
 * label's first letter, and jumps from block to block.
 */
#include "linecodes.h"

#include "platform/vbtext.h"

using namespace plat;

bool IsHeadingCode(const QString& code) {
    for (const char* h : kHeadingCodes)
        if (code == QLatin1String(h)) return true;
    return false;
}

QString TwoDigitText(int n) { return n <= 9 ? QStringLiteral("0") + QString::number(n) : QString::number(n); }

void ResetPageCodes(PageLines& labels, PageLines& codes) {
    constexpr int kLast = 24;
    std::array<QString, 25> activity;
    for (int n = 1; n <= kLast; ++n) {
        codes[n] = TwoDigitText(n) + QStringLiteral("XX0101");
        labels[n] = trimBlanks(labels[n]);
        activity[n] = leftStr(labels[n], 2).leftJustified(2, u' ');
    }
    QString current = QStringLiteral("XX");
    int headingLine = 0, lastQuestion = 0, lastAnswer = 0;
    bool headingOpen = false, questionOpen = false, answerOpen = false;
    auto closeAnswer = [&](int upTo) {
        if (lastQuestion > 0) codes[lastQuestion] = trimBlanks(codes[lastQuestion]) + TwoDigitText(upTo - lastAnswer);
        answerOpen = false;
    };
    for (int n = 1; n <= kLast; ++n) {
        const QString& a = activity[n];
        // Headings are tested first because AN, AS and AV would otherwise pass for answers by
        // their A.
        if (IsHeadingCode(a)) {
            headingOpen = true;
            if (answerOpen) closeAnswer(n);
            current = leftStr(labels[n], 2);
            headingLine = n;
        } else if (a.startsWith(u'Q')) {
            questionOpen = true;
            codes[n] = TwoDigitText(n) + current + QStringLiteral("0101");
            if (headingOpen) {
                codes[headingLine] = TwoDigitText(headingLine) + current + TwoDigitText(n - headingLine) + QStringLiteral("00");
                headingOpen = false;
            }
            // Must run before lastQuestion moves: the answer's count is appended to the previous
            // question's code.
            if (answerOpen) closeAnswer(n);
            lastQuestion = n;
        } else if (a.startsWith(u'A')) {
            answerOpen = true;
            if (questionOpen) {
                codes[lastQuestion] = TwoDigitText(lastQuestion) + current + TwoDigitText(n - lastQuestion);
                questionOpen = false;
            }
            lastAnswer = n;
        }
    }
    if (headingOpen)
        codes[headingLine] = TwoDigitText(headingLine) + current + TwoDigitText(25 - headingLine) + QStringLiteral("00");
    if (questionOpen)
        codes[lastQuestion] = TwoDigitText(lastQuestion) + current + TwoDigitText(25 - lastQuestion) + QStringLiteral("01");
    if (answerOpen) closeAnswer(25);
}

BlockColours ColourBlocks(const PageLines& labels, const PageLines& codes) {
    BlockColours out;
    int n = 1;
    while (n <= 24) {
        const QString s = trimBlanks(codes[n]);
        const QString f = leftStr(labels[n], 1);
        int32_t colour = 0;
        if (midStr(s, 7, 2) == u"00") colour = kBlockBlue;
        else if (f == u"Q") colour = kBlockRed;
        int next = n + 1;
        if (colour != 0) {
            const int start = int(Val(midStr(s, 1, 2)));
            const int length = int(Val(midStr(s, 5, 2)));
            if (start != 0 && length != 0) {
                for (int line = start; line <= start + length - 1; ++line) {
                    // A line outside the page has no boxes: the colouring stops there.
                    if (line < 1 || line > 24) {
                        out.complete = false;
                        return out;
                    }
                    out.colour[size_t(line)] = colour;
                }
                const int found = std::max(start, start + length);
                // Only a forward jump is taken; a code naming an earlier line could otherwise keep
                // the walk going round.
                if (found > n) next = found;
            }
        }
        n = next;
    }
    return out;
}
