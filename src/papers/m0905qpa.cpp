#include "m0905qpa.h"

#include "lists/bookpath.h"
#include "lists/classtree.h"
#include "papercodes.h"
#include "paperlists.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QFile>
#include <optional>

using namespace plat;

namespace {
const QString kSep = QString::fromLatin1(kPaperSeparator);

const char* const kRoman[25] = {"I",    "II",  "III",  "IV",    "V",    "VI",   "VII", "VIII", "IX",
                                "X",    "XI",  "XII",  "XIII",  "XIV",  "XV",   "XVI", "XVII", "XVIII",
                                "XIX",  "XX",  "XXI",  "XXII",  "XXIII", "XXIV", "XXV"};

// "1" for "01": the numeric value of a text as decimal text.
QString valueText(const QString& text) { return QString::number(Val(text)); }

// Columns in use: up to the first txtord(i) that reads "AV".
int poColumns(const PaperGrid& grid) {
    for (int i = 1; i <= PaperGrid::kPoColumns; ++i)
        if (trimBlanks(grid.text(PaperGrid::ord(i))) == QLatin1String(kAvailable)) return i - 1;
    return PaperGrid::kPoColumns;
}

// Lesson rows: up to the first txt1(k) that is no number.
int lessonRows(const PaperGrid& grid) {
    for (int k = 1; k <= PaperGrid::kLessonRows; ++k)
        if (!isNumeric(trimBlanks(grid.text(PaperGrid::cell(1, k))))) return k - 1;
    return PaperGrid::kLessonRows;
}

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

int16_t NumberLabel(int16_t style, int16_t n, QString& label) {
    label.clear();
    if (style == 2) {
        label = QString::number(n) + QStringLiteral(". ");
        return 0;
    }
    if (n < 1 || n > 25) return 1;
    switch (style) {
    case 1: label = QString::fromLatin1(kRoman[n - 1]); break;
    case 3: label = QChar(u'A' + (n - 1)); break;
    case 4: label = QChar(u'a' + (n - 1)); break;
    default: return 1;
    }
    label += QStringLiteral(". ");
    return 0;
}

int16_t NumberingStyle(const PaperGrid& grid) {
    for (int i = 0; i <= 3; ++i)
        if (grid.checked(PaperGrid::chksno(i))) return int16_t(i + 1);
    return 2;
}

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
        file = *index;
        return FileMissing(file.FullPath) ? 1 : 0;
    });
}

int16_t ReadQuestion(const FileInfo& file, QuestionIndexRecord& entry, QuestionTextRecord& text) {
    const int16_t wanted = entry.QNo;
    const int16_t result = Trapped("904:39", trap::silent(), [&]() -> int16_t {
        if (FileMissing(file.FullPath)) return 1;
        RecordFile f;
        QByteArray b;
        if (!f.open(file.FullPath, QuestionIndexRecord::kLength, RecordFile::NoCreate) || !f.read(1, b)) fail(f.error());
        const int64_t count = qMin<int64_t>(QuestionIndexRecord::decode(b).Count, f.recordCount());
        std::optional<QuestionIndexRecord> found;
        for (int64_t r = 1; r <= count && !found; ++r) {
            if (!f.read(r, b)) fail(f.error());
            const QuestionIndexRecord q = QuestionIndexRecord::decode(b);
            if (q.QNo == wanted) found = q;
        }
        f.close();
        if (!found || wanted < 0 || wanted > 999) return 1;
        const QString textPath = QuestionTextPath(file, wanted);
        if (FileMissing(textPath)) return 1;
        QFile t;
        QString why;
        if (!openRegularFile(t, hostPath(textPath), QIODevice::ReadOnly, &why)) fail(why);
        // The index's TotalLen is the text file's record length.
        text = QuestionTextRecord::decode(fitted(t.read(qMax(0, found->TotalLen)), qMax(0, found->TotalLen)));
        entry = *found;
        return 0;
    });
    if (result != 0) entry.QNo = wanted;
    return result;
}

namespace {
QString missedLine(const MissedQuestion& m) {
    return m.lesson + QStringLiteral(" / ") + m.menu + QStringLiteral(" / Q.No:") + QString::number(m.number);
}
} // namespace

QString MissedQuestionsText(const QList<MissedQuestion>& missed) {
    QString text;
    for (const MissedQuestion& m : missed) text += m.section + kCrLf + kSep + kCrLf + missedLine(m) + kCrLf;
    return rtrimBlanks(text);
}

QString MissedQuestionsMessage(const QList<MissedQuestion>& missed) {
    if (missed.isEmpty()) return {};
    QString text = missed.size() == 1 ? QStringLiteral("1 question could not be found and is left out of the paper:")
                                      : QStringLiteral("%1 questions could not be found and are left out of the paper:").arg(missed.size());
    for (const MissedQuestion& m : missed) text += u'\n' + m.section + QStringLiteral(": ") + missedLine(m);
    return text + QStringLiteral("\nThe papers are numbered without them; MissedQs lists them.");
}

int16_t GeneratdAzirad(FileList& opened, const PaperRecord& paper, const PaperHeadingsRecord& headings,
                       const PaperGrid& grid, const PaperChainView& menu, PaperTextsView& forms,
                       QList<MissedQuestion>& missed) {
    return Trapped("904:37", trap::message(), [&]() -> int16_t {
        missed.clear();
        forms.setPaperText(PaperTextsView::QuestionPaper, QString());
        forms.setPaperText(PaperTextsView::AnswerPaper, QString());
        SelectionRecord sel;
        sel.Class = menu.text(PaperChainView::cmbclass1);
        sel.Subject = menu.text(PaperChainView::cmbsub1);
        const int16_t style = NumberingStyle(grid);
        const bool questionHeadings = grid.checked(PaperGrid::chksno(4));
        const int columns = poColumns(grid);
        const int rows = lessonRows(grid);
        ItemListRecord items;

        bool stopped = false;
        for (int i = 1; i <= columns && !stopped; ++i) {
            int j = 0;
            const QString label = sectionLabel(style, i);
            const QString heading = rtrimBlanks(headings.Headings[size_t(i)]);
            // Each section starts again from the boxes, so its head reaches them with its first question.
            QString q = rtrimBlanks(forms.paperText(PaperTextsView::QuestionPaper)) + sectionHead(label, heading);
            QString a = rtrimBlanks(forms.paperText(PaperTextsView::AnswerPaper)) + sectionHead(label, heading);
            for (int k = 1; k <= rows; ++k) {
                const QString lesson = trimField(paper.Cell(k, 1));
                if (!isNumeric(lesson)) {
                    stopped = true;
                    break;
                }
                const QString& numbers = paper.MenuNumbers[size_t(k)];
                QString title;
                LessonTitle(opened, sel.Class, sel.Subject, title, lesson);
                sel.Lesson = trimBlanks(valueText(leftStr(numbers, 2)) + QStringLiteral(". ") + title +
                                        QStringLiteral("   ") + valueText(lesson));
                const QString codes = trimField(paper.Cell(k, i + 1));
                if (codes == QLatin1String(kAvailable)) continue;
                int16_t count = 0;
                QString listText;
                if (CodesToItemList(codes, count, listText, items) != 0) fail();
                const QString group = midStr(numbers, 4 * i + 1, 4);
                sel.Menu = valueText(leftStr(group, 2)) + QStringLiteral(". ") + QStringLiteral("  DummyName  ") +
                           QStringLiteral("  ") + valueText(rightStr(group, 2));
                // A question that cannot be read is named where the teacher placed it.
                const auto miss = [&](int16_t number) {
                    QString menuName;
                    MenuTitle(opened, sel.Class, sel.Subject, sel.Lesson, menuName, valueText(rightStr(group, 2)));
                    const QString lessonName = trimField(title);
                    missed << MissedQuestion{rtrimBlanks(label + u' ' + heading),
                                             QStringLiteral("Lesson ") + valueText(lesson) +
                                                 (lessonName.isEmpty() ? QString() : QStringLiteral(": ") + lessonName),
                                             QStringLiteral("Menu: ") + (trimField(menuName).isEmpty()
                                                                             ? valueText(rightStr(group, 2))
                                                                             : trimField(menuName)),
                                             number};
                };
                FileInfo index;
                const bool indexFound = QuestionFilePath(sel, index) == 0;
                for (int n = 1; n <= count; ++n) {
                    QuestionIndexRecord entry;
                    entry.QNo = items.ItemNumbers[size_t(n)];
                    QuestionTextRecord text;
                    if (!indexFound || ReadQuestion(index, entry, text) != 0) {
                        miss(entry.QNo);
                        continue;
                    }
                    ++j;
                    const QString part = questionHeadings
                                             ? kSep + kCrLf + rtrimBlanks(text.Heading) + kCrLf + kSep + kCrLf +
                                                   rtrimBlanks(text.Question) + kCrLf
                                             : rtrimBlanks(text.Question) + kCrLf;
                    q += u'(' + QString::number(j) + QStringLiteral(") ") + part;
                    a += QStringLiteral("*----------( ") + QString::number(j) +
                         QStringLiteral(" ) ----QUESTION------------------*") + kCrLf + part +
                         QStringLiteral("*----------( ") + QString::number(j) +
                         QStringLiteral("A ) ----ANSWER------------------*") + kCrLf + rtrimBlanks(text.Answer) + kCrLf;
                    forms.setPaperText(PaperTextsView::QuestionPaper, rtrimBlanks(q));
                    forms.setPaperText(PaperTextsView::AnswerPaper, rtrimBlanks(a));
                }
            }
        }
        for (PaperTextsView::Paper p : {PaperTextsView::QuestionPaper, PaperTextsView::AnswerPaper})
            forms.setPaperText(p, rtrimBlanks(forms.paperText(p)) + kCrLf + kSep + kCrLf);
        ShowPupilInfo(paper, menu, forms);
        return 0;
    });
}

int16_t ShowPupilInfo(const PaperRecord& paper, const PaperChainView& menu, PaperTextsView& forms) {
    return Trapped("904:40", trap::silent(), [&]() -> int16_t {
        auto name = [](const QString& item) {
            if (item.size() < 5) fail(QStringLiteral("Item too short"));
            return trimBlanks(item.mid(3, item.size() - 5));
        };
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
