// The upload editor's texts: page text read back page by page in each kind, checked, numbered
// and unnumbered; and special-data blocks of every kind. Built once per reader, named in
// KV_FUZZ_UPLOAD. The first byte picks the kind, the rest is the editor's text.
#include "fuzzcheck.h"

#include "platform/textcodec.h"
#include "upload/muploadd.h"
#include "upload/specialdata.h"

#include <QRegularExpression>
#include <algorithm>


#define KV_PAGE_TEXT 1
#define KV_SPECIAL_BLOCK 2

namespace {
// The characters of a text that are not white space: blanks (and a never-written field's zeros)
// pad fields and carry nothing.
QString inked(QStringView s) {
    QString out;
    for (const QChar c : s)
        if (!c.isSpace() && c != QChar(0)) out += c;
    return out;
}

// Whether `part`'s characters stand in `whole` in the same order (labels gain a ".").
bool within(const QString& part, const QString& whole, qsizetype& from) {
    for (const QChar c : part) {
        from = whole.indexOf(c, from);
        if (from < 0) return false;
        ++from;
    }
    return true;
}

#if KV_FUZZ_UPLOAD == KV_PAGE_TEXT
// Each character of the lines a page read took lands in the page's record, or the read refused:
// an end line "#" and a dash line carry marks only, a page code line its code's 13 characters
// (checked, never stored), a line code or clip code its parting "/"; everything else is in the
// record's fields, in the order the lines gave it.
void checkPageTaken(QStringView taken, const BookPageRecord& r, int16_t kind) {
    using R = BookPageRecord;
    QString fields = inked(r.TitleCode) + inked(r.Title);
    for (int i = 0; i < R::kLines; ++i)
        fields += inked(r.PageLineCode[size_t(i)]) + inked(r.LineLabel[size_t(i)]) + inked(r.LineText[size_t(i)]);
    for (int s = 0; s < R::kClips; ++s) fields += inked(r.ClipCode[size_t(s)]) + inked(r.ClipFile[size_t(s)]);
    qsizetype from = 0;
    bool coded = false;
    for (QStringView line : taken.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.startsWith(u'#')) {
            if (!inked(line.mid(1)).isEmpty()) fuzz::fail("text after a page's end mark dropped");
            continue;
        }
        if (line.mid(2, 10) == QStringLiteral("----------")) {
            QString rest = line.toString();
            if (rest.mid(12, 5) == u"CLIPS") rest.replace(12, 5, QStringLiteral("-----"));
            rest.remove(u'-');
            if (!inked(rest).isEmpty()) fuzz::fail("text on a dash line dropped");
            continue;
        }
        QString kept = line.toString();
        const qsizetype slash = kind == 4 ? 8 : 0;
        if (!coded && !inked(kept).isEmpty()) {
            // The page code line, first: the title code, then the code (page digits past three too), then the title.
            coded = true;
            qsizetype digits = 0;
            while (slash + 1 + digits < kept.size() && kept.at(slash + 1 + digits).isDigit()) ++digits;
            kept.remove(slash, 13 + std::max<qsizetype>(0, digits - 3));
        } else if (kind != 1 && kept.size() > 8 && kept.at(8) == u'/') {
            // A line or clip code's parting "/" (in a row of notes it is text).
            kept.remove(8, 1);
        }
        if (!within(inked(kept), fields, from)) fuzz::fail("a character of a page line lands in no field");
    }
}
#else
// Each character of a block read lands in an entry, or the read refused: the start, caption
// and end lines are marks, and an entry line's closing "#" parts it from the next.
void checkBlockTaken(const QString& text, const SpecialBlock& block, int16_t kind) {
    const QStringList lines = text.left(block.length).split(u'\n');
    qsizetype entry = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = inked(lines.at(i));
        if (i == lines.size() - 1 && line.isEmpty()) break;  // after the end line's line feed
        if (i == 0) {
            if (line != inked(SpecialStartLine(kind))) fuzz::fail("not the start line");
        } else if (i == 1) {
            if (line != inked(SpecialCaptionLine(kind))) fuzz::fail("not the caption line");
        } else if (entry == block.entries.size()) {
            static const QRegularExpression endMark(QStringLiteral("^#End(:[A-Za-z]+)?#?$"));
            if (!endMark.match(line).hasMatch()) fuzz::fail("text on the end line dropped");
        } else {
            const QString kept = inked(block.entries.at(entry++));
            if (line != kept && line != kept + u'#') fuzz::fail("a character of an entry line lands in no entry");
        }
    }
    if (entry != block.entries.size()) fuzz::fail("an entry from no line");
}
#endif
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int kind = data[0] % 10;
    const QString text = plat::fromAnsi(fuzz::bytesOf(data + 1, size - 1));
#if KV_FUZZ_UPLOAD == KV_PAGE_TEXT
    fuzz::ownDrives();  // messages are logged there
    UploadForm f;
    f.blockKind = int16_t(kind % 5);
    f.cmbuno.items = {QStringLiteral("1")};
    f.cmbuno.index = 0;
    f.cmbpno.items = {kind >= 5 ? QStringLiteral("NewPage(s)") : QStringLiteral("1")};
    f.cmbpno.index = 0;
    f.txtmsg = text;
    // Every call reads a page or fails; a page that reads shortens the editor.
    for (int pages = 0; pages < 2000 && !f.txtmsg.isEmpty(); ++pages) {
        const QString before = f.txtmsg;
        BookPageRecord r;
        int16_t k = 0;
        if (ParseNotesClips(f, r, k) != 0) break;
        if (f.txtmsg.size() >= before.size()) fuzz::fail("a page read used no text");
        if (r.Title.size() > BookPageRecord::wTitle) fuzz::fail("title wider than its field");
        checkPageTaken(QStringView(before).first(before.size() - f.txtmsg.size()), r, k);
    }
    f.txtmsg = text;
    CheckUploadText(f);
    f.txtmsg = text;
    InsertLineNumbers(f);
    RemoveLineNumbers(f);
    (void)UploadLines(text);
#else
    SpecialBlock block;
    QString refusal;
    const int16_t special = int16_t(5 + kind % 5);
    if (ReadSpecialBlock(text, special, block, refusal) == 0) {
        if (block.length > text.size()) fuzz::fail("block longer than the text");
        checkBlockTaken(text, block, special);
        for (const QString& e : block.entries)
            if (e.size() > 80) fuzz::fail("entry wider than its field");
    } else if (refusal.isEmpty()) {
        fuzz::fail("refused without a reason");
    }
#endif
    return 0;
}
