/*
 * Writes the page template of a generated exam as a file of 100-byte records, in folders named
 * after its class, subject and kind of test. PrintPaperToFile drives the work: it takes the
 * selection from the paper window, has PaperFilePath make the folders and turn the exam name into
 * a path, writes the template and asks whether to open it. Names for printed papers come from the
 * same stem, but no folder is made for them.
 */
#include "papertofile.h"

#include "paperfiles.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QFileInfo>

using namespace plat;

namespace {
constexpr int16_t kTextTag = 8;
// Widest side pad. Two pads of 20, the 4 bytes in front and the 2 of the line end leave 54 of the
// 100 bytes for the begin or end line's own text.
constexpr int kToFileMaxPad = 20;

QString padTo(int n) { return blanks(qBound(0, n, kToFileMaxPad)); }

// A 2-byte length, then the text, fitted to the record: a top margin line of 81 characters has 81
// in its first two bytes and its text from offset 2.
QByteArray textItem(const QString& text) {
    QByteArray b(2, '\0');
    putI16(b, 0, int16_t(text.size()));
    return fitted(b + toAnsi(text), kPaperTemplateRecord);
}

// The tag comes first here, which moves the length to offset 2 and the text to offset 4.
QByteArray taggedItem(const QString& text) {
    QByteArray b(4, '\0');
    putI16(b, 0, kTextTag);
    putI16(b, 2, int16_t(text.size()));
    return fitted(b + toAnsi(text), kPaperTemplateRecord);
}

// Set number, full stop and name of a list item: its row at the end cut off.
QString itemFolder(const QString& item) {
    const QString t = trimBlanks(item);
    // Three characters go, a space and a two-digit row: "1. Maths 04" becomes "1. Maths". An item
    // of three characters or fewer gives an empty name.
    return trimBlanks(t.left(qMax<qsizetype>(0, t.size() - 3)));
}

QString testFolder(int16_t type) {
    switch (type) {
    case 0: return QStringLiteral("\\WeeklyTests");
    case 1: return QStringLiteral("\\MonthlyTests");
    case 2: return QStringLiteral("\\Exams");
    default: return QString();
    }
}

// The folders from the printed-papers root down to the exam's: class, subject, kind of test.
QStringList paperFolders(const SelectionRecord& s) {
    // Each entry extends the one before it, so a parent stands before its child; PaperFilePath
    // makes them in this order and PaperFileStem uses the last.
    QStringList folders{QString::fromLatin1(kPrintedPapersRoot) + u'\\' + itemFolder(s.Class)};
    folders << folders.last() + u'\\' + itemFolder(s.Subject);
    // A kind of test outside 0 to 2 has no folder, so its files go straight into the subject's.
    if (!testFolder(s.TestType).isEmpty()) folders << folders.last() + testFolder(s.TestType);
    return folders;
}
} // namespace

QString SafePaperFileName(const QString& examName) {
    QString name = trimBlanks(examName);
    if (name == u"." || name == u"..") return QString();
    // Characters are replaced one for one: "Unit 1/2" becomes "Unit 1_2".
    for (QChar& c : name)
        if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c)) c = u'_';
    return name;
}

QString PaperFileStem(const SelectionRecord& s, const QString& examName) {
    const QString file = SafePaperFileName(examName);
    if (file.isEmpty() || !isSafeName(itemFolder(s.Class)) || !isSafeName(itemFolder(s.Subject))) return {};
    return paperFolders(s).last() + u'\\' + file;
}

QString PrintedPaperName(const PaperFormsView& forms, const QString& examName, bool answerPaper) {
    const std::optional<SelectionRecord> s = forms.paperSelection();
    // The class item ends in its row number, so "1. Fifth 05" gives 5; without a number Val gives
    // 0 and no name is proposed.
    if (!s || Val(rightStr(trimBlanks(s->Class), 2)) < 1) return {};
    const QString stem = PaperFileStem(*s, examName);
    // An empty stem is returned as it is, so " Answers" never stands alone as a name.
    return stem.isEmpty() || !answerPaper ? stem : stem + QStringLiteral(" Answers");
}

int16_t PaperFilePath(const SelectionRecord& s, QString& examName) {
    return Trapped("904:07", trap::silent(), [&]() -> int16_t {
        // PaperFileStem refuses these names too, but without a word; testing them here first lets
        // the message say which one it was.
        for (const QString& name : {itemFolder(s.Class), itemFolder(s.Subject)}) {
            if (!isSafeName(name)) {
                say(unsafeNameMessage(name));
                return 1;
            }
        }
        const QString stem = PaperFileStem(s, examName);
        if (stem.isEmpty()) return 1;
        for (const QString& folder : paperFolders(s)) MakeFolder(folder);
        // Only here does examName change from name to path, so an earlier return leaves the
        // caller's name alone.
        examName = stem + QStringLiteral(".txt");
        return 0;
    });
}

// Margins of 2 above and 1 below give 2 + 1 + 3 + 1 + 1 = 8 records, 800 bytes; a top or bottom
// margin of 0 adds none.
QList<QByteArray> PaperTemplateRecords(const MarginsRecord& m) {
    const QString crlf = QStringLiteral("\r\n");
    QList<QByteArray> records;
    for (int i = 1; i <= m.TopMargin; ++i) records << textItem(u's' + blanks(80));
    records << taggedItem(padTo(m.LeftMargin) + QStringLiteral("----------------begin--------------------------") +
                          padTo(m.RightMargin) + crlf);
    for (int i = 0; i < 3; ++i) records << taggedItem(QStringLiteral("--------------body-------------------") + crlf);
    records << taggedItem(padTo(m.LeftMargin) + QStringLiteral("---------end ---------------------------------") +
                          padTo(m.RightMargin) + crlf);
    for (int i = 1; i <= m.BottomMargin; ++i) records << taggedItem(u's' + blanks(69));
    return records;
}

int16_t WritePaperTemplate(QString& path, const MarginsRecord& margins) {
    return Trapped("904:08", trap::silent(), [&]() -> int16_t {
        // Negative side margins end the routine before the file is touched; padTo alone would turn
        // them into 0.
        if (margins.LeftMargin < 0 || margins.RightMargin < 0) return 1;
        const QString file = trimBlanks(path);
        QString error;
        if (!writeRecordsWhole(Unshown::WholeFile, file, kPaperTemplateRecord, PaperTemplateRecords(margins), &error)) {
            // The file by the name the user knows it by, and why: the system's words, or the
            // folder that is not there.
            const QString host = hostPath(file);
            QString why = error.isEmpty() ? QStringLiteral("the system gave no reason") : QString(error).replace(host, file);
            if (!host.isEmpty() && !QFileInfo(QFileInfo(host).absolutePath()).isDir())
                why = QStringLiteral("its folder %1 is not there and could not be made").arg(file.left(file.lastIndexOf(u'\\')));
            say(QStringLiteral("The paper file could not be written: %1: %2").arg(file, why));
            return 1;
        }
        path = file;
        return 0;
    });
}

int16_t PrintPaperToFile(AppContext& ctx, plat::Opener opener, MarginsRecord& margins, const QString& examName, const PaperFormsView& forms) {
    return Trapped("904:06", trap::silent(), [&]() -> int16_t {
        QString path = trimBlanks(examName);
        if (SafePaperFileName(path).isEmpty()) {
            say(QStringLiteral(" Enter Exam Name"));
            return 0;
        }
        // The exam of the papers on screen, not whatever the menu shows since.
        const std::optional<SelectionRecord> s = forms.paperSelection();
        if (!s) return 0;
        // A step that fails just ends the routine, with the same 0 as after a finished file, so
        // the return value does not tell whether one was written.
        if (PaperFilePath(*s, path) != 0) return 0;
        if (WritePaperTemplate(path, margins) != 0) return 0;
        if (askYesNo(QStringLiteral("Do You Want To Open File?    (") + path + u')'))
            ctx.requestViewer(opener, AppContext::Viewer::Documents, path);
        return 0;
    });
}
