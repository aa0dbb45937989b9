/*
 * Turns the rows of the E-DICTIONARY form into media paths, viewer requests and a printed word
 * page. The path functions combine a fixed table of folders with the form's letter box and file
 * names; the openers trim a path, choose a viewer and pass the request to the context. Reading
 * minutes travel as text in a tool tip, written and read back by functions that must agree on its
 * spacing. Work that can fail runs inside Trapped, with its own code and its own way of telling
 * the user.
 */
#include "m0602com.h"

#include "mdicfile.h"
#include "mdiclookup.h"
#include "mdicstore.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"


using namespace plat;
using Viewer = AppContext::Viewer;

namespace {
// Kept in row order without gaps, because MediaRow finds an entry by its position, row less 21,
// and not by its row field.
constexpr DictMediaRow kMediaRows[] = {
    {21, "1Audios", "C:\\quenbar\\1Audios\\Dictionary\\English\\", "C:\\quenbar\\1Audios\\Dictionary\\Regional"},
    {22, "2Docs", "C:\\quenbar\\2Docs\\Dictionary\\English\\", "C:\\quenbar\\2Docs\\Dictionary\\Regional"},
    {23, "3Pictures", "C:\\quenbar\\3Pictures\\Dictionary\\English\\", "C:\\quenbar\\3Pictures\\Dictionary\\Regional"},
    {24, "5Videos", "C:\\quenbar\\5Videos\\Dictionary\\English\\", "C:\\quenbar\\5Videos\\Dictionary\\Regional"},
};
const QString kComMinutesGap = QStringLiteral("      :      ");

// The first letter in lower case: "Apple" in the letter box gives "a", and so the folder "awords".
// An empty box gives no letter and leaves the folder as "words".
QString letterOf(const DictWordModel& form) { return leftStr(trimBlanks(form.txtalp), 1).toLower(); }
QString fileName(const DictWordModel& form, int row) { return trimBlanks(form.rows[size_t(row)].txt3); }
QString notFound(const QString& path) { return QStringLiteral("File Not Found:") + QStringLiteral(" ( ") + trimBlanks(path) + QStringLiteral(" )"); }

bool isPdf(const QString& path) {
    const QString ext = rightStr(trimBlanks(path), 3);
    return ext == QLatin1String("pdf") || ext == QLatin1String("PDF");
}

void ask(AppContext& ctx, plat::Opener opener, Viewer viewer, const QString& path, const QString& minutes, bool keepCountdown) {
    ctx.requestViewer(opener, viewer, path, trimBlanks(minutes), keepCountdown);
}
} // namespace

// A row outside 21 to 24 is moved to the nearer end, so row 9 gives the audio entry and row 30 the
// video entry, and the index stays between 0 and 3.
const DictMediaRow& MediaRow(int row) { return kMediaRows[qBound(21, row, 24) - 21]; }

// With letter "a", row 21 and file "apple.wav" the result is
// C:\quenbar\1Audios\Dictionary\English\awords\apple.wav. An empty file name gives the folder
// alone, ending in a backslash.
QString EnglishMediaPath(const DictWordModel& form, int row) {
    return trimBlanks(QString::fromLatin1(MediaRow(row).englishFolder)) + letterOf(form) + QStringLiteral("words\\") + fileName(form, row);
}

std::optional<int> TickedRegionalLanguage(const DictWordModel& form) {
    for (int k = 1; k <= DictWordModel::kRegional; ++k) {
        const DictMenuItem& item = form.mnuregi[size_t(k)];
        if (!item.checked) continue;
        // The "&" of the menu shortcut goes first, or it would take one of the two places: "&12.
        // Tamil" gives "12", and "5. Tamil" gives "5." and then "5".
        QString head = leftStr(trimBlanks(item.caption).remove(u'&'), 2);
        if (head.endsWith(u'.')) head.chop(1);
        const std::optional<double> n = numberIn(head);
        // The first ticked item decides: when its caption has no number of 1 or more, the items
        // after it are not tried.
        if (!n || *n < 1) return std::nullopt;
        return int(*n);
    }
    return std::nullopt;
}

QString RegionalMediaPath(const DictWordModel& form, int row, int language) {
    return DictMediaFolder(QString::fromLatin1(MediaRow(row).root), language) + letterOf(form) + QStringLiteral("words\\") + fileName(form, row);
}

// Only the code's own picture is looked for; the path of "p58" is returned without a check.
QString LoadPronunciationPicture(const QString& code) {
    const QString path = PronunciationPicture(code);
    return FileMissing(path) != 0 ? PronunciationPicture(QStringLiteral("p58")) : path;
}

int16_t PlayDictMedia(AppContext& ctx, plat::Opener opener, const QString& path, const QString& minutes, bool keepCountdown) {
    // Built before the trap, which takes the finished message as its argument.
    const QString message = notFound(path);
    return Trapped("0602:01", trap::box(message), [&]() -> int16_t {
        const QString p = trimBlanks(path);
        if (p.isEmpty()) {
            say(QStringLiteral("Enter File Name"));
            return 1;
        }
        ask(ctx, opener, Viewer::Video, p, minutes, keepCountdown);
        return 0;
    });
}

int16_t OpenDictDocument(AppContext& ctx, plat::Opener opener, QString& path, const QString& minutes) {
    return Trapped("0602:02", trap::box(QStringLiteral("Document Not Opened")), [&]() -> int16_t {
        // The caller's own string is trimmed here, so after the call it holds the path as it was
        // sent to the viewer.
        path = trimBlanks(path);
        ask(ctx, opener, isPdf(path) ? Viewer::Pdf : Viewer::Documents, path, minutes, false);
        return 0;
    });
}

int16_t OpenDictPicture(AppContext& ctx, plat::Opener opener, QString& path, const QString& minutes) {
    return Trapped("0602:03", trap::silent(), [&]() -> int16_t {
        path = trimBlanks(path);
        ask(ctx, opener, Viewer::Pictures, path, minutes, false);
        return 0;
    });
}

// Uses the same test as OpenDictDocument, so the answer fits the viewer chosen there: row 22 with
// "notes.txt" gives false, with "notes.pdf" true, and the other rows give true.
bool ViewerTellsNotFound(int row, const QString& path) { return row != 22 || isPdf(path); }

int16_t AskReadingDurations(QString& english, QString& regional, int16_t kind) {
    return Trapped("0602:04", trap::silent(), [&]() -> int16_t {
        // Leaves before the defaults are set, so the caller's two strings keep what they held.
        if (kind == 1) return 1;
        // Set before the questions: a cancelled or blank box leaves 3 minutes for its language.
        english = regional = QStringLiteral("3");
        const QString titles[] = {QStringLiteral("English Language"), QStringLiteral("Regional Language")};
        QString* outs[] = {&english, &regional};
        for (int q = 0; q < 2; ++q) {
            const std::optional<QString> answer = dialogs().inputBox(QStringLiteral("Enter Duration(Minutes):"), titles[q], QStringLiteral("3"));
            const QString a = trimBlanks(answer.value_or(QString()));
            if (a.isEmpty()) continue;
            if (!isNumeric(a)) {
                say(QStringLiteral("Enter Valid number"));
                // A wrong first answer also skips the second question, and both stay at 3; a wrong
                // second answer keeps the first as entered. The result is 0 either way.
                break;
            }
            *outs[q] = a;
        }
        return 0;
    });
}

// The gap has six blanks on each side of its colon, so the five characters read from either end
// never reach the colon. "3" and "10" come back as "3" and "10"; minutes longer than five
// characters would be cut.
QString DurationsTip(const QString& english, const QString& regional) { return trimBlanks(english) + kComMinutesGap + trimBlanks(regional); }
QString EnglishMinutes(const QString& tip) { return trimBlanks(leftStr(tip, 5)); }
QString RegionalMinutes(const QString& tip) { return trimBlanks(rightStr(tip, 5)); }

QStringList WordPageLines(const DictWordModel& form, const QString& word) {
    QStringList out;
    out << QStringLiteral(" [ ") + trimBlanks(word) + QStringLiteral(" ]") << QString();
    for (int i = 4; i <= 20; ++i) {
        const DictRowBoxes& r = form.rows[size_t(i)];
        if (trimBlanks(r.txt3).isEmpty()) continue;
        out << QStringLiteral("*") + QString(44, u'-') + QStringLiteral("*");
        // The outer trim matters when the row's label is empty: the line then begins with "<==>"
        // and not with blanks.
        out << trimBlanks(trimBlanks(r.txt2) + QStringLiteral("  <==>  ") + trimBlanks(r.txt3));
    }
    out << QStringLiteral("*") + QString(17, u'-') + QStringLiteral("Media Files") + QString(17, u'-') + QStringLiteral("*");
    for (int i = 21; i <= 24; ++i) {
        const DictRowBoxes& r = form.rows[size_t(i)];
        const QString name = trimBlanks(r.txt3);
        if (name.isEmpty()) continue;
        const QString caption = trimBlanks(r.txt2);
        out << caption + QStringLiteral("(English)") + QString::fromLatin1(MediaRow(i).englishFolder) + name;
        // The regional folders in the table end without a backslash, unlike the English ones, so
        // one is put in here.
        out << caption + QStringLiteral("(Regional)") + QString::fromLatin1(MediaRow(i).regionalFolder) + u'\\' + name;
    }
    out << QStringLiteral("*") + QString(17, u'-') + QStringLiteral("  - 0 -  ") + QString(17, u'-') + QStringLiteral("*");
    return out;
}

int16_t WordPageToDocument(const DictWordModel& form, const QString& typed, const FileAidTable& fileAid) {
    const QString word = trimBlanks(typed);
    if (word.isEmpty()) {
        say(QStringLiteral("Enter Word to be printed:"));
        return 0;
    }
    // The word names the file: a path typed into the search box never leaves the folder.
    if (!isSafeName(word) || hasWildcards(word)) {
        say(unsafeNameMessage(word));
        return 0;
    }
    // No separator is added between folder and word, so the folder in row 31 must end with its
    // own.
    const QString path = trimBlanks(trimBlanks(fileAid.txt(31)) + word + QStringLiteral(".dat"));
    MessageRecord m;
    m.MessageText = path + QStringLiteral(" File Not Found");
    const int16_t failed = Trapped(m, "0602:05", trap::message(), [&]() -> int16_t {
        QString why;
        // Each line ends with CR LF, the last one too. A failed write is raised with its reason,
        // so the message that the word is printed comes only after a write that succeeded.
        if (!writeWholeFile(Unshown::WholeFile, path, toAnsi(WordPageLines(form, word).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")), &why))
            fail(why);
        return 0;
    });
    if (failed == 0) say(word + QStringLiteral(" is printed.Refer:") + path);
    return 0;
}
