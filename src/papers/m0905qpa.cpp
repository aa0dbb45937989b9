/*
 * Turns the question codes placed in a paper's cells into the finished texts of a question paper
 * and an answer paper. GeneratdAzirad walks sections and lesson rows, builds a selection for a
 * used cell, lets QuestionFilePath follow it down to a question index, and has ReadQuestion fetch
 * the numbered questions from that index. What cannot be fetched or does not fit goes into a list
 * of missed questions, which MissedQuestionsText and MissedQuestionsMessage put into words. Both
 * texts grow in local strings and reach the windows together at the end, followed by the pupil
 * information.
 */
#include "m0905qpa.h"

#include "lists/bookpath.h"
#include "lists/classtree.h"
#include "papercodes.h"
#include "paperlists.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/saidonce.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

using namespace plat;

namespace {
const QString kSep = QString::fromLatin1(kPaperSeparator);

// Entry n - 1 holds numeral n, so NumberLabel must keep n within 1 to 25 before it looks here.
const char* const kRoman[25] = {"I",    "II",  "III",  "IV",    "V",    "VI",   "VII", "VIII", "IX",
                                "X",    "XI",  "XII",  "XIII",  "XIV",  "XV",   "XVI", "XVII", "XVIII",
                                "XIX",  "XX",  "XXI",  "XXII",  "XXIII", "XXIV", "XXV"};

// "1" for "01": the numeric value of a text as decimal text.
QString valueText(const QString& text) { return QString::number(Val(text)); }

// The label without its trailing blank, "4." for style 2 and section 4. NumberLabel's result is
// not needed: a number or style it refuses leaves the label empty, and the section then shows its
// heading alone.
QString sectionLabel(int16_t style, int i) {
    QString label;
    NumberLabel(style, int16_t(i), label);
    return rtrimBlanks(label);
}

// The section's three opening lines.
QString sectionHead(const QString& label, const QString& heading) {
    return kSep + kCrLf + label + u' ' + heading + kCrLf + kSep + kCrLf;
}
} // namespace

// The name is dropped when it only repeats the number. The pattern skips leading zeros, so number
// "3" with name "Lesson 03" captures "3" and gives "Lesson 3", while the name "Lesson 4" under
// number "3" stays visible as "Lesson 3: Lesson 4".
QString LessonPlace(const QString& number, const QString& name) {
    const QString said = QStringLiteral("Lesson ") + number;
    static const QRegularExpression justTheNumber(QStringLiteral("^lesson\\s*0*(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = justTheNumber.match(name);
    if (name.isEmpty() || (m.hasMatch() && m.captured(1) == number)) return said;
    return said + QStringLiteral(": ") + name;
}

QString StoredPaperTitle(const QString& shown, const QString& examTitle) {
    // Only the papers' own words, as generated: "<exam title>:Question Paper: " or a bare
    // "Question Paper: ". A colon the teacher typed is the teacher's.
    const QString words = QLatin1String(kQuestionPaperTitle).trimmed();
    // The trailing blank of the title words is trimmed off, so a title matches whether or not a
    // blank follows the colon.
    const QStringList prefixes{trimBlanks(examTitle) + u':' + words, words};
    QString title = shown;
    // Each round takes one prefix off and starts over, since either form may stand behind the
    // other: with exam title "Term 1", "Term 1:Question Paper: Question Paper: Finals" becomes
    // "Question Paper: Finals" and then "Finals". A match always shortens the title, so the loop
    // ends. A title without a prefix is returned unchanged, leading blanks included.
    for (bool again = true; again;) {
        again = false;
        const QString rest = ltrimBlanks(title);
        for (const QString& prefix : prefixes) {
            if (!rest.startsWith(prefix)) continue;
            title = ltrimBlanks(rest.mid(prefix.size()));
            again = true;
            break;
        }
    }
    return title;
}

int16_t NumberLabel(int16_t style, int16_t n, QString& label) {
    label.clear();
    // Plain numbers have no table or alphabet to run out of, so this style is answered before the
    // range check and takes any n.
    if (style == 2) {
        label = QString::number(n) + QStringLiteral(". ");
        return 0;
    }
    if (n < 1 || n > 25) return 1;
    switch (style) {
    // Style and number are both checked before the ". " is added, so a refused call returns with
    // the label still empty.
    case 1: label = QString::fromLatin1(kRoman[n - 1]); break;
    case 3: label = QChar(u'A' + (n - 1)); break;
    case 4: label = QChar(u'a' + (n - 1)); break;
    default: return 1;
    }
    label += QStringLiteral(". ");
    return 0;
}

// The check box index plus one is the style NumberLabel expects; with several ticked, the lowest
// index wins.
int16_t NumberingStyle(const PaperGrid& grid) {
    for (int i = 0; i <= 3; ++i)
        if (grid.checked(PaperGrid::chksno(i))) return int16_t(i + 1);
    return 2;
}

// Walks down one list at a time: class to subject list, subject to lesson list, lesson to menu
// list, menu to question index. Each step needs the file found by the step before, so the order is
// fixed and the first gap ends the walk with 1.
int16_t QuestionFilePath(const SelectionRecord& s, FileInfo& file) {
    return Trapped("904:38", trap::silent(), [&]() -> int16_t {
        const std::optional<FileInfo> subjects = SubjectListOf(ReadClassPlace(BookItem::from(s.Class)));
        if (!subjects) return 1;
        const std::optional<FileInfo> lessons = LessonListOf(BookItem::from(s.Subject), *subjects);
        if (!lessons || FileMissing(lessons->FullPath)) return 1;
        const std::optional<FileInfo> menus = MenuListOf(BookItem::from(s.Lesson), *lessons);
        if (!menus || FileMissing(menus->FullPath)) return 1;
        const std::optional<FileInfo> index = QuestionIndexOf(BookItem::from(s.Menu), *menus);
        if (!index) return 1;
        // Set before the existence check, so the caller can get the path of an index that is not
        // there, together with the result 1.
        file = *index;
        return FileMissing(file.FullPath) ? 1 : 0;
    });
}

// Finds the index entry by a search from the first record, then reads the text file that belongs
// to that number. entry and text are filled only once the text has passed its damage check. A
// missing file or a failed open leaves the damage text empty, which the generation counts as not
// found rather than damaged.
int16_t ReadQuestion(const FileInfo& file, QuestionIndexRecord& entry, QuestionTextRecord& text, QString* damage) {
    // Kept apart because entry is both the question asked for and the place for the answer.
    const int16_t wanted = entry.QNo;
    QString bad;
    const int16_t result = Trapped("904:39", trap::silent(), [&]() -> int16_t {
        if (FileMissing(file.FullPath)) return 1;
        RecordFile f;
        QByteArray b;
        if (!f.open(file.FullPath, QuestionIndexRecord::kLength, RecordFile::NoCreate)) fail(f.error());
        const HeaderRead head = readHeader(f, kQuestionIndexHeader);
        if (!head.ok()) {
            // No question of a damaged index goes on a paper: said, naming the index, once for all
            // its questions while the generation holds its SaidOnce, and named with each one missed.
            bad = head.damage();
            say(bad);
            return 1;
        }
        const int64_t count = head.header()->count();
        std::optional<QuestionIndexRecord> found;
        // Records count from 1, and the search stops at the first match, so of two entries with
        // the same number the earlier one is used.
        for (int64_t r = 1; r <= count && !found; ++r) {
            if (!f.read(r, b)) fail(f.error());
            const QuestionIndexRecord q = QuestionIndexRecord::decode(b);
            if (q.QNo == wanted) found = q;
        }
        f.close();
        // The range is checked before a path is made from the number: only 0 to 999 can have a
        // text file here, even if the index lists another number.
        if (!found || wanted < 0 || wanted > 999) return 1;
        const QString textPath = QuestionTextPath(file, wanted);
        if (FileMissing(textPath)) return 1;
        QFile t;
        QString why;
        if (!openRegularFile(t, hostPath(textPath), QIODevice::ReadOnly, &why)) fail(why);
        // The index's TotalLen is the text file's record length. A text cut short, zeroed or
        // another question's is no question to print: missed, named as PREPARATION says it.
        const QByteArray record = t.read(int64_t(qBound(0, int(found->TotalLen), int(RecordFile::kMaxRecordLength))) + 1);
        bad = QuestionTextRecord::damage(textPath, record, wanted, found->TotalLen);
        if (!bad.isEmpty()) return 1;
        // Cuts the record back to TotalLen, as the read asked for one byte more.
        text = QuestionTextRecord::decode(record.left(found->TotalLen));
        entry = *found;
        return 0;
    });
    if (result != 0) entry.QNo = wanted;
    if (damage) *damage = result != 0 ? bad : QString();
    return result;
}

namespace {
// One line naming the question, with its reason in brackets. A question that was not found gets no
// reason; one without room reads "(no room: a paper holds 50,000 characters)", the English locale
// supplying the comma.
QString missedLine(const MissedQuestion& m) {
    QString why;
    if (m.cause == MissedQuestion::Cause::NoRoom)
        why = QStringLiteral(" (no room: a paper holds %1 characters)").arg(QLocale(QLocale::English).toString(kPaperTextLength));
    else if (m.cause == MissedQuestion::Cause::Damaged)
        why = QStringLiteral(" (%1)").arg(m.damage);
    return m.lesson + QStringLiteral(" / ") + m.menu + QStringLiteral(" / Q.No:") + QString::number(m.number) + why;
}
} // namespace

QString MissedQuestionsText(const QList<MissedQuestion>& missed) {
    QString text;
    for (const MissedQuestion& m : missed) text += m.section + kCrLf + kSep + kCrLf + missedLine(m) + kCrLf;
    return rtrimBlanks(text);
}

// Builds a head sentence from the causes that occur, then one line for each question up to
// kMissedInMessage, then a closing line that depends on whether some were only counted.
QString MissedQuestionsMessage(const QList<MissedQuestion>& missed) {
    if (missed.isEmpty()) return {};
    // Each cause met, in this order: its words in the head, its count where the rest are summed.
    struct Kind {
        MissedQuestion::Cause cause;
        const char* words;
        const char* counted;
    };
    // Every Cause needs a row here. If a list held only causes without one, no words would be
    // collected and takeLast below would run on an empty list.
    static constexpr Kind kinds[] = {{MissedQuestion::Cause::NotFound, "could not be found", "not found"},
                                     {MissedQuestion::Cause::Damaged, "could not be read", "damaged"},
                                     {MissedQuestion::Cause::NoRoom, "did not fit", "without room"}};
    QStringList words, counts;
    for (const Kind& k : kinds) {
        const auto n = std::count_if(missed.begin(), missed.end(), [&](const MissedQuestion& m) { return m.cause == k.cause; });
        if (n == 0) continue;
        words << QString::fromLatin1(k.words);
        counts << QStringLiteral("%1 %2").arg(n).arg(QLatin1String(k.counted));
    }
    // The last cause is joined with "or", those before it with commas: "could not be found, could
    // not be read or did not fit".
    QString why = words.takeLast();
    if (!words.isEmpty()) why = words.join(QStringLiteral(", ")) + QStringLiteral(" or ") + why;
    QString text = missed.size() == 1 ? QStringLiteral("1 question %1 and is left out of the paper:").arg(why)
                                      : QStringLiteral("%1 questions %2 and are left out of the paper:").arg(missed.size()).arg(why);
    // A box of every question would stand taller than the screen, its OK out of reach: past a
    // screenful it names the first ones and counts the rest.
    const bool summed = missed.size() > kMissedInMessage;
    // Inserted one character before the end, in front of the colon: "12 questions could not be
    // found or did not fit and are left out of the paper (9 not found, 3 without room):". With a
    // single cause the total already says it, so no counts are added.
    if (summed && counts.size() > 1) text.insert(text.size() - 1, QStringLiteral(" (%1)").arg(counts.join(QStringLiteral(", "))));
    for (const MissedQuestion& m : missed.mid(0, kMissedInMessage)) text += u'\n' + m.section + QStringLiteral(": ") + missedLine(m);
    if (!summed) return text + QStringLiteral("\nThe papers are numbered without them; MissedQs lists them.");
    // arg fills only this closing text, not the joined message, so a percent sign in a lesson or
    // menu name stays as it is. For 12 missed questions it says "and 2 more".
    return text + QStringLiteral("\n... and %1 more.\nThe papers are numbered without them; MissedQs in the exam paper menu lists them all.")
                      .arg(missed.size() - kMissedInMessage);
}

// Gives the total for the progress report, so it must count as GeneratdAzirad does: free cells are
// skipped and rows without a lesson still count. Codes that cannot be read add nothing here, while
// the generation fails on them.
int PlacedQuestions(const PaperRecord& paper) {
    int placed = 0;
    ItemListRecord items;
    for (int i = 1; i <= PaperGrid::kPoColumns; ++i)
        for (int k = 1; k <= PaperGrid::kLessonRows; ++k) {
            // Cell column 1 holds the lesson, so section i stands in column i + 1.
            const QString codes = trimField(paper.Cell(k, i + 1));
            int16_t count = 0;
            QString listText;
            if (codes != QLatin1String(kAvailable) && CodesToItemList(codes, count, listText, items) == 0) placed += count;
        }
    return placed;
}

int16_t GeneratdAzirad(FileList& opened, const PaperRecord& paper, const PaperHeadingsRecord& headings,
                       const PaperGrid& grid, const PaperChainView& menu, PaperTextsView& forms,
                       QList<MissedQuestion>& missed, const GenerationProgress& progress) {
    // A damaged index is said once for the whole paper, however many of its questions are placed.
    const SaidOnce generating;
    return Trapped("904:37", trap::message(), [&]() -> int16_t {
        missed.clear();
        const int placed = progress ? PlacedQuestions(paper) : 0;
        // Counts questions looked at, printed or missed, so it runs toward the same total as
        // PlacedQuestions.
        int done = 0;
        // Each placed question as it is looked at; false: stopped.
        const auto goOn = [&] { return !progress || progress(++done, placed); };
        SelectionRecord sel;
        sel.Class = menu.text(PaperChainView::cmbclass1);
        sel.Subject = menu.text(PaperChainView::cmbsub1);
        const int16_t style = NumberingStyle(grid);
        const bool questionHeadings = grid.checked(PaperGrid::chksno(4));
        const QString closing = kCrLf + kSep + kCrLf;
        // A question goes on the papers only whole on both, with room left for their closing lines.
        const auto fits = [&](const QString& text) { return rtrimBlanks(text).size() + closing.size() <= kPaperTextLength; };
        ItemListRecord items;
        // The papers as made so far; the boxes take them once whole, so a stopped generation
        // leaves them as they were.
        QString madeQ, madeA;

        // Every column and row of the paper: a free column moved in front of used ones, or a row
        // without a lesson, hides nothing behind it.
        for (int i = 1; i <= PaperGrid::kPoColumns; ++i) {
            // Question numbers start again at 1 in each section.
            int j = 0;
            const QString label = sectionLabel(style, i);
            const QString heading = rtrimBlanks(headings.Headings[size_t(i)]);
            // A column without a heading is named as such where its missed questions are listed.
            const QString section =
                trimBlanks(label + u' ' + (trimBlanks(heading).isEmpty() ? QStringLiteral("(no heading)") : heading));
            // Each section starts again from what is made, so its head is there only with its first question.
            QString q = madeQ + sectionHead(label, heading);
            QString a = madeA + sectionHead(label, heading);
            for (int k = 1; k <= PaperGrid::kLessonRows; ++k) {
                const QString codes = trimField(paper.Cell(k, i + 1));
                if (codes == QLatin1String(kAvailable)) continue;
                int16_t count = 0;
                QString listText;
                if (CodesToItemList(codes, count, listText, items) != 0) fail();
                const QString lesson = trimField(paper.Cell(k, 1));
                const QString& numbers = paper.MenuNumbers[size_t(k)];
                // The first two characters of the row's numbers belong to the lesson, and section
                // i has four characters from position 4 * i + 1. Section 2 reads from position 9;
                // a group "0307" gives "3" as the leading number of the menu item and "7" as its
                // row.
                const QString group = midStr(numbers, 4 * i + 1, 4);
                const QString menuRow = valueText(rightStr(group, 2));
                if (!isNumeric(lesson)) {
                    // Its menu is found through its lesson: without one, none of its questions can be.
                    for (int n = 1; n <= count; ++n) {
                        if (!goOn()) return 1;
                        missed << MissedQuestion{section, QStringLiteral("Row %1 (no lesson)").arg(k), QStringLiteral("Menu: ") + menuRow,
                                                 items.ItemNumbers[size_t(n)]};
                    }
                    continue;
                }
                QString title;
                LessonTitle(opened, sel.Class, sel.Subject, title, lesson);
                // The selection is put together in the form of a list item, leading number, title,
                // then the value at the end, because QuestionFilePath takes its parts from such
                // items.
                sel.Lesson = trimBlanks(valueText(leftStr(numbers, 2)) + QStringLiteral(". ") + title +
                                        QStringLiteral("   ") + valueText(lesson));
                // The name in the middle is only a filler. The menu's real title is looked up in
                // miss, so it costs nothing for questions that are printed.
                sel.Menu = valueText(leftStr(group, 2)) + QStringLiteral(". ") + QStringLiteral("  DummyName  ") +
                           QStringLiteral("  ") + menuRow;
                // A question left out is named where the teacher placed it, with what kept it out.
                const auto miss = [&](int16_t number, MissedQuestion::Cause cause, const QString& damage = {}) {
                    QString menuName;
                    MenuTitle(opened, sel.Class, sel.Subject, sel.Lesson, menuName, menuRow);
                    missed << MissedQuestion{section, LessonPlace(valueText(lesson), trimField(title)),
                                             QStringLiteral("Menu: ") + (trimField(menuName).isEmpty() ? menuRow : trimField(menuName)),
                                             number, cause, damage};
                };
                FileInfo index;
                // Looked up once for the whole cell, as all its questions share one menu. Without
                // an index each question is still stepped through, so that it is reported as
                // missed and counted as done.
                const bool indexFound = QuestionFilePath(sel, index) == 0;
                for (int n = 1; n <= count; ++n) {
                    if (!goOn()) return 1;
                    QuestionIndexRecord entry;
                    entry.QNo = items.ItemNumbers[size_t(n)];
                    QuestionTextRecord text;
                    QString damage;
                    // When the index was not found, ReadQuestion is not called and damage stays
                    // empty, which makes the cause NotFound. After a failed read entry.QNo still
                    // holds the number asked for, so it can name the question.
                    if (!indexFound || ReadQuestion(index, entry, text, &damage) != 0) {
                        miss(entry.QNo, damage.isEmpty() ? MissedQuestion::Cause::NotFound : MissedQuestion::Cause::Damaged,
                             damage);
                        continue;
                    }
                    const QString part = questionHeadings
                                             ? kSep + kCrLf + rtrimBlanks(text.Heading) + kCrLf + kSep + kCrLf +
                                                   rtrimBlanks(text.Question) + kCrLf
                                             : rtrimBlanks(text.Question) + kCrLf;
                    // The number is only tried here; j moves on once the question is accepted.
                    // Missed questions thus leave no gap, and a question has the same number on
                    // both papers.
                    const QString number = QString::number(j + 1);
                    const QString nextQ = q + u'(' + number + QStringLiteral(") ") + part;
                    const QString nextA = a + QStringLiteral("*----------( ") + number +
                                          QStringLiteral(" ) ----QUESTION------------------*") + kCrLf + part +
                                          QStringLiteral("*----------( ") + number +
                                          QStringLiteral("A ) ----ANSWER------------------*") + kCrLf +
                                          rtrimBlanks(text.Answer) + kCrLf;
                    // Both papers are tested before either is changed, so they hold the same
                    // questions. The loop goes on after one without room, since a shorter question
                    // behind it may still fit.
                    if (!fits(nextQ) || !fits(nextA)) {
                        miss(entry.QNo, MissedQuestion::Cause::NoRoom);
                        continue;
                    }
                    ++j;
                    q = nextQ;
                    a = nextA;
                    // The trimmed copy is what a next section or the closing lines build on, while
                    // q keeps its line break for the next question of this section.
                    madeQ = rtrimBlanks(q);
                    madeA = rtrimBlanks(a);
                }
            }
        }
        forms.setPaperText(PaperTextsView::QuestionPaper, madeQ + closing);
        forms.setPaperText(PaperTextsView::AnswerPaper, madeA + closing);
        // Its result is not passed on: papers already made stand even if the pupil information
        // could not be shown.
        ShowPupilInfo(paper, menu, forms);
        return 0;
    });
}

int16_t ShowPupilInfo(const PaperRecord& paper, const PaperChainView& menu, PaperTextsView& forms) {
    return Trapped("904:40", trap::silent(), [&]() -> int16_t {
        // Takes the name out of a list item by dropping three characters in front and two at the
        // end: "1. Nouns 12" has 11 characters, so six are kept from the fourth on and trimmed to
        // "Nouns". Five characters is the least that leaves no negative length.
        auto name = [](const QString& item) {
            if (item.size() < 5) fail(QStringLiteral("Item too short"));
            return trimBlanks(item.mid(3, item.size() - 5));
        };
        // Both names are taken before the first box is written, so an item that is too short
        // leaves all boxes as they were.
        const QString className = name(menu.text(PaperChainView::cmbclass1));
        const QString subjectName = name(menu.text(PaperChainView::cmbsub1));
        const std::pair<int, QString> values[] = {{5, className},
                                                  {6, subjectName},
                                                  {7, trimField(paper.Marks)},
                                                  {8, trimField(paper.Duration)},
                                                  {9, trimField(paper.ExamDate) + QStringLiteral(" 9:00 AM")},
                                                  {17, trimField(paper.ExamName)}};
        for (PaperTextsView::Paper p : {PaperTextsView::QuestionPaper, PaperTextsView::AnswerPaper})
            for (const auto& [box, text] : values) forms.setInfo(p, box, text);
        return 0;
    });
}
