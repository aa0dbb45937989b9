// The exam papers' text of the upload editor. The first byte picks the input: a text read as
// pages (a refusal always says why, the pages never take more than the text, text after a line's
// fields is refused, and each character of an update line lands in its paper: only the line's
// kind, the fields' "<" and ">" and its closing "#" are marks, and the date line's duration and
// marks are checked against the paper by the upload), or a paper record
// written as a page, which always reads back as one closed page of 28 edit lines.
#include "fuzzcheck.h"

#include "platform/textcodec.h"
#include "upload/paperdata.h"

namespace {
QString inked(const QString& s) {
    QString out;
    for (const QChar c : s)
        if (!c.isSpace() && c != QChar(0)) out += c;
    return out;
}

// Each field of an update line taken, as its paper now holds it.
void checkLanded(const PaperRecord& paper, const QString& line, int editLine) {
    // As the upload reads them: each ">" closes a field from after the last "<" (or ">") before it.
    QStringList fields;
    qsizetype from = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == u'<') from = i + 1;
        if (line.at(i) != u'>') continue;
        fields << line.mid(from, i - from);
        from = i + 1;
    }
    if (editLine == 1) {
        if (inked(fields.value(0)) != inked(paper.ExamDate)) fuzz::fail("the date lands in no field");
        return;
    }
    for (int k = 0; k < PaperRecord::kColumns; ++k) {
        const QString stored = editLine == 2 ? paper.TypeCode[size_t(k)] : paper.Cell(editLine - 3, k + 1);
        if (inked(fields.value(k)) != inked(stored)) fuzz::fail("a character of an update line lands in no field");
    }
    if (fields.size() > PaperRecord::kColumns) fuzz::fail("a field more than the line holds taken");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    PaperText read;
    QString refusal;
    if (data[0] % 2 == 0) {
        const QString text = plat::fromAnsi(bytes);
        if (ReadPaperText(text, 1 + data[0] % 51, read, refusal) == 0) {
            if (read.used > text.size()) fuzz::fail("pages longer than the text");
            PaperRecord paper;
            for (const PaperTextPage& p : read.pages)
                for (const PaperTextPage::Update& u : p.updates) {
                    if (ParsePaperLine(paper, u.line, u.editLine) != 0) fuzz::fail("a checked line was refused");
                    PaperRecord one;
                    if (ParsePaperLine(one, u.line, u.editLine) != 0) fuzz::fail("a checked line was refused");
                    checkLanded(one, u.line, u.editLine);
                    // Text after a line's fields is read by none: refused, never dropped.
                    PaperRecord scratch;
                    if (ParsePaperLine(scratch, u.line + QStringLiteral("# x"), u.editLine) == 0) fuzz::fail("text after the fields dropped");
                }
            if (paper.encode().size() != PaperRecord::kLength) fuzz::fail("record length");
        } else if (refusal.isEmpty()) {
            fuzz::fail("refused without a reason");
        }
        return 0;
    }
    QString text = QStringLiteral("/C/#Start:Page#\r\n");
    PaperToMarkup(text, PaperRecord::decode(bytes));
    if (ReadPaperText(text, 1, read, refusal) != 0) fuzz::fail("a written page was refused");
    if (read.pages.size() != 1 || read.used != text.size()) fuzz::fail("a written page did not read whole");
    if (text.count(QStringLiteral("\n/E/")) != kPaperEditLines) fuzz::fail("not 28 edit lines");
    return 0;
}
