// The upload module's clip file names and line numbers.
#include "muploadd.h"
#include "muploadparts.h"

#include "platform/drivepaths.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcodes.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "suite/popupmessage.h"

using namespace plat;
using namespace mupload;

// Items are numbered from 1 and reached by control name, "mnunotes(2)" for one, so each count here
// must match the highest number its menu has; an item past it would keep its mark.
int16_t ClearUploadMenus(UploadForm& f) {
    const std::pair<const char*, int> menus[] = {{"mnucnc", 4}, {"mnunc", 2}, {"mnunotes", 3}, {"mnuclips", 3}};
    for (const auto& [name, items] : menus)
        for (int i = 1; i <= items; ++i) f.mark(controlName(name, i), false);
    return 0;
}

// Fills the twenty slots in blocks of four per kind. Slot number 30 gives (30 - 25) / 4 = 1, the
// DO row, and is second in its block: code "30DO0100" before the cut to the field's width, tail
// "do2.doc".
mupload::ClipNames::ClipNames(const UploadForm& f) {
    struct Kind {
        const char *code, *file, *ext;
    };
    static constexpr Kind kinds[] = {{"AU", "au", ".wav"}, {"DO", "do", ".doc"}, {"PI", "pi", ".jpg"},
                                     {"TB", "tb", ".tbl"}, {"VI", "vi", ".avi"}};
    int p = 1;
    for (int i = 25; i <= 44; ++i) {
        const Kind& k = kinds[(i - 25) / 4];
        m_codes[size_t(i - 25)] = cut(QString::number(i) + QString::fromLatin1(k.code) + QStringLiteral("0100"), R::wClipCode);
        m_tails[size_t(i - 25)] = QString::fromLatin1(k.file) + QString::number(p) + QString::fromLatin1(k.ext);
        p = p == 4 ? 1 : p + 1;
    }
    // The lead is the folder plus up to three characters of the subject from its fifth on:
    // "01XXabcdef" gives "abc". A subject under four characters returns before m_made is set;
    // exactly four still makes a lead, from the folder alone.
    const QString subject = f.cmbsub.text();
    const int length = int(trimBlanks(subject).size()) - 4;
    if (length < 0) return;
    m_lead = trimBlanks(f.txtcfolder) + trimBlanks(leftStr(midStr(subject, 5, length), 3));
    m_made = true;
    // The tails and the page digits hold no separator: the lead decides whether every name
    // would be a safe file name.
    m_safe = isSafeName(m_lead + m_tails[0]);
}

QString mupload::ClipNames::stem(int32_t page) const { return trimBlanks(m_lead + leftStr(PadThree(page), 3)); }

// Slot s of the record gets name and code s. With lead "abc" and page 7 the first name is
// "abc007au1.wav".
int16_t MakeClipFileNames(UploadForm& f, BookPageRecord& r) {
    MessageRecord m;
    return Trapped(m, "01::39", trap::message(), [&]() -> int16_t {
        const ClipNames names(f);
        if (!names.made()) fail();
        const QString stem = names.stem(valueOf(f.txtpno));
        for (int s = 0; s < R::kClips; ++s) {
            // Checked at full length, before the cut to the field. A failure here leaves the slots
            // before this one already filled in the record.
            const QString file = trimBlanks(stem + names.tail(s));
            // The name becomes a path later: a subject or folder with a separator makes none.
            if (!isSafeName(file)) fail();
            r.ClipFile[size_t(s)] = cut(file, R::wClipFile);
            r.ClipCode[size_t(s)] = names.code(s);
        }
        return 0;
    });
}

namespace {
// Walks the editor's lines (each with its line end) and rebuilds the text: number(line,
// counter) gives a line's new text and says whether it counts.
template <class Rule> int16_t renumber(UploadForm& f, Rule rule) {
    return RewriteUploadText(f, [&](const QString& t) -> int16_t {
        QString out;
        int counter = 0, pos = 0;
        while (pos < t.size()) {
            const TextLine l = lineAt(t, pos);
            const QString piece = t.mid(pos, l.length);
            pos += l.length;
            f.txtchrno = QString::number(piece.size());
            f.txtlno = QString::number(counter);
            out = rtrimBlanks(out);
            // A last line without a line end is kept as it stands: the rule never sees it, so it
            // is neither numbered nor stripped.
            if (!l.ended) {
                out += piece;
                break;
            }
            out += rule(piece, counter);
        }
        f.setEditor(out);
        return 0;
    });
}

QString counterText(int counter) { return counter <= 9 ? QStringLiteral("0") + QString::number(counter) : QString::number(counter); }
} // namespace

int16_t InsertLineNumbers(UploadForm& f) {
    // Numbers run from 00 to 44; the line met at 45, or one starting with "#", restarts them and
    // is itself left out of the text. A separator passes through without using up a number.
    return renumber(f, [](const QString& line, int& counter) -> QString {
        if (line.startsWith(u'#') || counter == 45) {
            counter = 0;
            return {};
        }
        if (isSeparator(line)) return line;
        return counterText(counter++) + line;
    });
}

int16_t RemoveLineNumbers(UploadForm& f) {
    // Counts as the numbering does, so both restart by the same test.
    return renumber(f, [](const QString& line, int& counter) -> QString {
        if (line.startsWith(u'#') || counter == 45) {
            counter = 0;
            return line;
        }
        if (isSeparator(line)) return line;
        ++counter;
        // Two characters go, whatever they are, which fits counterText's two digits: the text must
        // have been numbered first.
        return line.mid(2);
    });
}
