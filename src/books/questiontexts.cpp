/*
 * Turns questions into plain text, either for reading aloud the page or menu between separator
 * lines, or as a notes file on disk. QuestionsReaderText takes numbers from menu entries, fetches
 * each through FetchQuestionRecord and gathers the results in one string, while PageReaderText
 * works only on the strings handed to it. WriteNotesFile takes its folder from NotesFolder and its
 * content from QuestionNotes::lines, and returns 0 only once the file is written.
 */
#include "questiontexts.h"

#include "books/questionfiles.h"
#include "lists/itemtext.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/readermodel.h"

#include <QFileInfo>

using namespace plat;

namespace {
constexpr const char* kNotesRoot = "C:\\quenbar\\10Notes";

bool folderExists(const QString& windowsPath) {
    const HostPath hp = resolve(windowsPath);
    return hp.ok && QFileInfo(hp.path).isDir();
}
} // namespace

QString ReaderSeparator() { return u'*' + QString(43, u'-') + u'*'; }

QString PageReaderText(const std::array<QString, 2>& labels, const std::array<QString, 2>& texts) {
    QString out = ReaderSeparator() + kCrLf;
    for (size_t i = 0; i < 2; ++i) {
        out += trimBlanks(labels[i]) + kCrLf;
        // Only the right end is trimmed, so a text that starts with an indent keeps it.
        out += rtrimBlanks(ReaderModel::withCrLf(texts[i])) + kCrLf;
        out += ReaderSeparator() + kCrLf;
    }
    return out;
}

QString QuestionsReaderText(FileList& opened, const QStringList& entries, int first, int last, const FileInfo& index) {
    QString out = ReaderSeparator() + kCrLf;
    // One record serves every entry: a missing index leaves it as it started.
    QuestionTextRecord x;
    QStringList damaged;
    // The range is clamped to the list: first -1 and last 10 over three entries read entries 0 to
    // 2.
    for (int p = qMax(first, 0); p <= last && p < entries.size(); ++p) {
        const QString entry = trimBlanks(entries[p]);
        const std::optional<double> read = numberIn(entry);
        if (!read) continue;
        const std::optional<int16_t> n = toInt16(*read);
        if (!n) continue;
        QString damage;
        if (FetchQuestionRecord(opened, *n, x, index, &damage) != 0) {
            // A damaged question is named where it would stand, and in a box, as E-BOOKS says it.
            if (!damage.isEmpty()) {
                // Equal messages go into the box once, while the text carries the message under
                // each question it kept out.
                if (!damaged.contains(damage)) damaged << damage;
                out = rtrimBlanks(out) + QStringLiteral("      Q.%1").arg(*n) + kCrLf + kCrLf + damage + kCrLf;
                out = rtrimBlanks(out) + ReaderSeparator() + kCrLf;
            }
            continue;
        }
        // The number comes from the record and not from the entry, so heading and text belong
        // together even where the fetch left x as it was.
        out = rtrimBlanks(out) + QStringLiteral("      Q.%1").arg(x.QNo) + kCrLf + kCrLf;
        out = rtrimBlanks(out) + rtrimBlanks(ReaderModel::withCrLf(x.Question)) + kCrLf;
        out = rtrimBlanks(out) + ReaderSeparator() + kCrLf;
    }
    if (!damaged.isEmpty()) say(damaged.join(QStringLiteral("\r\n")));
    return rtrimBlanks(out);
}

QStringList QuestionNotes::lines() const {
    // The outer trim drops the joining space when the label or the text is empty.
    const auto joined = [](const QString& label, const QString& text) {
        return trimBlanks(trimBlanks(label) + u' ' + ReaderModel::withCrLf(text));
    };
    return {trimBlanks(LessonTitle), trimBlanks(ReaderModel::withCrLf(MenuTitle)), joined(QuestionLabel, Question),
            joined(AnswerLabel, Answer)};
}

QString NotesFolder(const SelectionRecord& s, QString* why) {
    QString folder = QString::fromLatin1(kNotesRoot);
    for (QString part : {s.Class, s.Subject, s.Lesson, s.Menu}) {
        // part is a copy, so the selection itself keeps its item texts whole.
        DropLastTwo(part);
        part = trimBlanks(part);
        if (!isSafeName(part)) {
            if (why) *why = unsafeNameMessage(part);
            return {};
        }
        folder += u'\\' + part;
    }
    return folder;
}

int16_t WriteNotesFile(const SelectionRecord& s, int16_t number, const QuestionNotes& notes, QString& path) {
    QString why;
    const QString folder = NotesFolder(s, &why);
    if (folder.isEmpty()) {
        say(why.isEmpty() ? QStringLiteral("Choose a class, subject, lesson and menu first.") : why);
        return 1;
    }
    if (!folderExists(folder) && MakeFolder(folder) != 0) {
        say(QStringLiteral("The notes folder can't be made: ") + folder +
            QStringLiteral(" (its lesson folder is missing). Nothing was written."));
        return 1;
    }
    // Set only once the folder is there; after an earlier failure the caller's path is unchanged.
    // The number is not padded: question 7 gives qno_7.dat.
    path = folder + QStringLiteral("\\qno_%1.dat").arg(number);
    QString text;
    for (const QString& line : notes.lines()) text += line + kCrLf;
    QString error;
    // A refused text ends the condition before the write and leaves error empty, so the message
    // below appears only for a failed write.
    if (!RefuseUnstorableText(QStringLiteral("The notes"), text) && writeWholeFile(Unshown::WholeFile, path, toAnsi(text), &error))
        return 0;
    if (!error.isEmpty()) say(QStringLiteral("The notes file can't be written: ") + path + QStringLiteral(" (") + error + u')');
    return 1;
}
