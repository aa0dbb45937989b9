/*
 * Works out where a lesson's menu list, a menu's question index, a question's text and a lesson's
 * title files lie, reads them, and judges a typed answer against the stored one. Control usually
 * runs from menu list to index, from index to question numbers, from one number to its text
 * record, and from that to four box texts, whose key box feeds the answer check. Nothing is kept
 * between calls: results go back through reference parameters, with an int16_t of 0 for success in
 * most routines. The file routines run their bodies under Trapped and rely on fail() not
 * returning, so the statements after a failed open or read may assume it worked.
 */
#include "m1203qab.h"

#include "books/questionfiles.h"
#include "lists/bookpath.h"
#include "lists/classtree.h"
#include "lists/itemtext.h"
#include "lists/listpaths.h"
#include "lists/listrecords.h"
#include "lists/listsets.h"
#include "lists/treerecords.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "suite/questionindex.h"

#include <QFile>
#include <algorithm>
#include <functional>
#include <optional>

using namespace plat;

// Record 1 carries the count in its header and is also a question itself, so the loop starts at 1
// and not at 2. The visitor's result means "go on", not "taken": a visitor that skips a record
// must still give true.
void ForEachQuestionRecord(const FileInfo& index, IndexRead how, const std::function<bool(const QuestionIndexRecord&)>& visit) {
    RecordFile f;
    QByteArray b;
    if (!f.open(trimBlanks(index.FullPath), QuestionIndexRecord::kLength, RecordFile::NoCreate)) fail(f.error());
    HeaderRead head = readHeader(f, kQuestionIndexHeader);
    // head is replaced by what the offer gives back, so the loop below runs to that count and not
    // to the one first read. A damaged header gets no such offer here.
    if (head.ok() && how == IndexRead::Listing) head = OfferQuestionCount(f, head);
    if (!head.ok()) {
        // Said, naming the index, as E-BOOKS says it, each time it is read: never counted as a
        // menu of no questions. A window's choice or filling holds a plat::SaidOnce, so that the
        // counts that read it again there say it once.
        say(head.damage());
        fail(head.damage());
    }
    for (int64_t i = 1; i <= head.header()->count(); ++i) {
        if (!f.read(i, b)) fail(f.error());
        if (!visit(QuestionIndexRecord::decode(b))) return;
    }
}

namespace {
// Shared by the plain and the important listing, which differ in impOnly and in the text said when
// nothing qualifies. Numbers are appended, so a caller that wants a fresh list must empty it
// first.
int16_t loadNumbers(const FileInfo& index, QStringList& numbers, int16_t& first, bool impOnly, const char* none) {
    return Trapped("sqd:01", trap::silent(), [&]() -> int16_t {
        first = 0;
        // A damaged index is said as the menu's questions are listed, naming it.
        RecordFile f;
        if (!f.open(trimBlanks(index.FullPath), QuestionIndexRecord::kLength, RecordFile::NoCreate)) fail(f.error());
        if (const HeaderRead head = readHeader(f, kQuestionIndexHeader); !head.ok()) {
            // The handle is let go before the offer, which works on the file by its path.
            f.close();
            // Its way on, as where E-BOOKS lists the menu: counted anew after a Yes.
            if (!OfferQuestionIndexMend(trimBlanks(index.FullPath), head.damage())) return 1;
        }
        // This first opening was for the header check alone. ForEachQuestionRecord opens the index
        // again by itself and so reads the header as it stands after any mending.
        f.close();
        // Two flags keep two cases apart: any means a record was visited, listed means one passed
        // the filter. Three records all out of use give any true and listed false, so the message
        // is said and 1 returned; a count of 0 leaves both false and gives a quiet 0.
        bool listed = false, any = false;
        ForEachQuestionRecord(index, IndexRead::Listing, [&](const QuestionIndexRecord& q) {
            any = true;
            if (q.InUse != 1 || (impOnly && Val(q.ImpMark) != 1)) return true;
            if (!listed) first = q.QNo;
            listed = true;
            numbers << QString::number(q.QNo);
            return true;
        });
        // Must come before the test of listed, or an index with no questions would also bring up
        // the message.
        if (!any) return 0;
        if (!listed) {
            say(QString::fromLatin1(none));
            return 1;
        }
        return 0;
    });
}

std::optional<FileInfo> menuListOf(const SelectionRecord& s) { return BuildLevelList(kMenus, BookPath::from(s)); }
} // namespace

// Goes in two steps, first to the lesson's menu list and then to the index belonging to the chosen
// menu in it. fi is written after both files are found, so a result of 1 leaves the caller's value
// as it was.
int16_t OpenQuestionIndex(const SelectionRecord& s, FileInfo& fi) {
    return Trapped("sqd:01", trap::silent(), [&]() -> int16_t {
        const std::optional<FileInfo> menus = menuListOf(s);
        if (!menus || FileMissing(menus->FullPath)) return 1;
        const std::optional<FileInfo> index = QuestionIndexOf(BookItem::from(s.Menu), *menus);
        if (!index || FileMissing(index->FullPath)) return 1;
        fi = *index;
        fi.RecordLength = QuestionIndexRecord::kLength;
        return 0;
    });
}

int16_t GetMenuPath(const SelectionRecord& s, FileInfo& fi) {
    return Trapped("qab:02", trap::box(QStringLiteral("MenuPathNotFound")), [&]() -> int16_t {
        const std::optional<FileInfo> menus = menuListOf(s);
        if (!menus || FileMissing(menus->FullPath)) return 1;
        fi = *menus;
        fi.RecordLength = SubjectListRecord::kLength;
        return 0;
    });
}

int16_t LoadQuestionNos(const FileInfo& index, QStringList& numbers, int16_t& first) {
    return loadNumbers(index, numbers, first, false, "Questions Not Found");
}

int16_t LoadImpQuestionNos(const FileInfo& index, QStringList& numbers, int16_t& first, int16_t imp) {
    // Cleared before the test of imp, so that the early return does not leave a number from an
    // earlier menu in first.
    first = 0;
    if (imp != 1) return 0;
    return loadNumbers(index, numbers, first, true, "IMP Questions Not Found");
}

int16_t FindQuestion(const FileInfo& index, int16_t number, QuestionTextRecord& text) {
    return Trapped("qab:04", trap::silent(), [&]() -> int16_t {
        // -1 stands for "no record carries this number"; a length of 0 still counts as found and
        // goes on to the text file.
        int32_t length = -1;
        ForEachQuestionRecord(index, IndexRead::LookUp, [&](const QuestionIndexRecord& q) {
            if (q.QNo != number) return true;
            length = q.TotalLen;
            return false;
        });
        if (length < 0) return 1;
        const QString path = QuestionTextPath(index, number);
        if (FileMissing(path)) return 1;
        // A text file cut, zeroed or another question's is said as E-BOOKS says it, never shown
        // as "Q.0" or as a question not found.
        QFile t;
        QString why;
        if (!openRegularFile(t, hostPath(path), QIODevice::ReadOnly, &why)) fail(why);
        // Asks for one byte more than the index promises, so that a file that is too long shows up
        // as well as one cut short. With a length of 120, up to 121 bytes are read: 121 means too
        // long, 100 means cut. The bound keeps a wild length in the index from asking for a huge
        // read.
        const QByteArray b = t.read(int64_t(qBound(0, int(length), int(RecordFile::kMaxRecordLength))) + 1);
        if (const QString bad = QuestionTextRecord::damage(path, b, number, length); !bad.isEmpty()) {
            say(bad);
            return 2;
        }
        text = QuestionTextRecord::decode(b.left(length));
        return 0;
    });
}

int16_t ShowQabQuestion(const QuestionTextRecord& r, bool testMe, std::array<QString, 4>& boxes) {
    MessageRecord m;
    m.MessageText = QStringLiteral("QuestionNotPopulating");
    return Trapped(m, "123123", trap::message(m.MessageText), [&]() -> int16_t {
        LogMessage(m);
        // Emptying all four first matters because one of the last two is filled: with testMe,
        // question 12 leaves box 2 empty and puts "A.12:" and the answer in box 3.
        boxes = {};
        const QString n = QString::number(r.QNo);
        boxes[0] = rtrimBlanks(r.Heading).left(kQuestionBoxLimit);
        // The limit is applied after the label is joined on, so the label uses part of it: "Q.12:"
        // leaves 62995 characters for the question.
        boxes[1] = (QStringLiteral("Q.") + n + QStringLiteral(":") + rtrimBlanks(r.Question)).left(kQuestionBoxLimit);
        const QString answer = (QStringLiteral("A.") + n + QStringLiteral(":") + rtrimBlanks(r.Answer)).left(kQuestionBoxLimit);
        boxes[testMe ? 3 : 2] = answer;
        return 0;
    });
}

// The title file's record length depends on the title length, so the length file has to be read
// and checked first. A missing length file gives the fixed "not found" text, a missing title file
// an empty heading, and both return 0.
int16_t GetLessonHeading(const SelectionRecord& s, QString& heading) {
    return Trapped("qab:05", trap::box(QStringLiteral("Error:LessonTitle")), [&]() -> int16_t {
        const std::optional<FileInfo> menus = menuListOf(s);
        if (!menus) fail(QStringLiteral("No lesson set"));
        const QString base = trimBlanks(menus->Folder) + trimBlanks(menus->FolderCode);
        const QString lengthFile = base + QStringLiteral("recl.dat"), textFile = base + QStringLiteral("hdg.dat");
        if (FileMissing(lengthFile)) {
            heading = QString::fromLatin1(kNoLessonHeading);
            return 0;
        }
        RecordFile lf;
        QByteArray b;
        if (!lf.open(lengthFile, LessonTitleLengthRecord::kLength, RecordFile::NoCreate) || !lf.read(1, b))
            fail(lf.error());
        const LessonTitleLengthRecord head = LessonTitleLengthRecord::decode(b);
        if (const QString damage = head.damage(lengthFile, lf.size()); !damage.isEmpty()) fail(damage);
        lf.close();
        const int len = head.TitleLength;
        QString text;
        if (!FileMissing(textFile)) {
            RecordFile tf;
            if (!tf.open(textFile, LessonTitleRecord::recordLength(len), RecordFile::NoCreate) || !tf.read(1, b))
                fail(tf.error());
            const LessonTitleRecord r = LessonTitleRecord::decode(b);
            // Count is held between 0 and the title length: 80 with a length of 50 takes 50
            // characters. A negative one becomes 0, since QString::left would give the whole text
            // for it.
            text = r.Title.left(std::clamp<int>(r.Count, 0, len));
        }
        heading = rtrimBlanks(text);
        return 0;
    });
}

int16_t ListLessonMenus(const FileInfo& menus, int16_t filter, const QString& currentMenu, QStringList& items) {
    return Trapped("1311:40", trap::box(QStringLiteral("MenuListNotResponding")), [&]() -> int16_t {
        QStringList all;
        if (ItemsInUse(menus.FullPath, ListLayout::Subject, kExamPrepBlanks, all) != 0)
            fail(QStringLiteral("List not readable"));
        bool found = false;
        for (const QString& item : all) {
            // Row 0 is a real filter value; a negative one lets all sets through.
            if (filter >= 0 && ItemRow(item) != filter) continue;
            items << item;
            found = true;
        }
        // The result is still 0 after this message, so a caller learns that the filter matched
        // nothing from items having gained no entry.
        if (filter >= 0 && !found) say(trimBlanks(currentMenu) + QStringLiteral(" Menu Completed"));
        return 0;
    });
}

int16_t CheckQabSelection(const QString& lesson, const QString& menu, const QString& questionNo) {
    return Trapped("vnr:01", trap::silent(), [&]() -> int16_t {
        // The order of the pairs is the order of asking: with the lesson chosen and both others
        // blank, "Enter Menu" is said and the question number is not mentioned.
        const std::pair<const QString*, const char*> checks[] = {
            {&lesson, "Enter Lesson"}, {&menu, "Enter Menu"}, {&questionNo, "Enter Question Number"}};
        for (const auto& [text, message] : checks) {
            if (!trimBlanks(*text).isEmpty()) continue;
            say(QString::fromLatin1(message));
            return 1;
        }
        return 0;
    });
}

int16_t CheckLessons(int lessonCount) {
    if (lessonCount > 0) return 0;
    say(QStringLiteral("Lessons Not Found"));
    return 1;
}

// Key and typed answer are both split here, so extra blanks and different line breaks do not count
// as differences. A tab does not split a word.
QStringList AnswerWords(const QString& text) {
    QStringList words;
    QString word;
    auto end = [&](bool atLineFeed) {
        if (atLineFeed && word.endsWith(QLatin1Char('\r'))) word.chop(1);
        const QString w = trimBlanks(word);
        if (!w.isEmpty()) words << w;
        word.clear();
    };
    for (const QChar c : text) {
        if (c == QLatin1Char(' ')) end(false);
        else if (c == QLatin1Char('\n')) end(true);
        else word += c;
    }
    // The last word has no blank or line feed after it and would be lost without this call.
    end(false);
    return words;
}

int16_t MakeWordsList(const QString& key, QStringList& words) {
    return Trapped("1310:24", trap::message(QStringLiteral("Unable to make Words list")), [&]() -> int16_t {
        // The label is cut at the first colon, so "A.12:Ratio 3:2" keeps "Ratio 3:2"; a text with
        // no colon is kept whole, because indexOf then gives -1 and the cut starts at 0.
        words.clear();
        // The label "A.n:" is the key box's, not the answer's.
        const QString answer = trimBlanks(key.mid(key.indexOf(QLatin1Char(':')) + 1));
        // Returns before the end marker is added: the empty list is how JudgeTypedAnswer
        // recognises that there is no key.
        if (answer.isEmpty()) return 0;
        words = AnswerWords(answer);
        words << QString::fromLatin1(kWordsEndMarker);
        return 0;
    });
}

// Walks both word lists in step, with j as the place in the key. For the key "red", "blue",
// "line-0", typing "red blue" moves j to 2, the marker is passed over and the result is 0. Typing
// "red" stops at j = 1 and reports "blue" as missing.
int16_t CheckTypedAnswer(const QString& typed, const QStringList& words, QStringList& mismatches) {
    return Trapped("1310:25", trap::silent(), [&]() -> int16_t {
        mismatches.clear();
        const QString answer = trimBlanks(typed);
        // Nothing typed, or nothing to compare with, is no pass.
        if (answer.isEmpty() || words.isEmpty()) return 1;
        const qsizetype last = words.size() - 1;
        qsizetype j = 0;
        // Gives an empty text past the end, so stepping over a final marker does not read outside
        // the list.
        auto entry = [&](qsizetype i) { return i >= 0 && i <= last ? words[i] : QString(); };
        auto isMarker = [](const QString& w) { return w.startsWith(QLatin1String("line-")); };
        for (const QString& word : AnswerWords(answer)) {
            // Typed words beyond the list are passed over here, so catching them depends on the
            // end marker: it keeps j within the list, and an extra word is then compared with an
            // empty key word and fails.
            if (j > last) continue;
            QString key = entry(j);
            if (isMarker(key)) key = entry(++j);
            // The comparison is exact, so a difference in capitals or punctuation is a mismatch.
            if (word != key) {
                mismatches << key + QStringLiteral(" <Not Matched To> ") + word;
                return 1;
            }
            ++j;
        }
        // An answer that stops short is not right as far as it goes: the next key word is missing.
        while (j <= last && isMarker(entry(j))) ++j;
        if (j <= last) {
            mismatches << entry(j) + QStringLiteral(" <Not Matched To> ");
            return 1;
        }
        return 0;
    });
}

// The key is looked at before the typed text, so a question shown without a key gives NoKey even
// when nothing was typed.
AnswerVerdict JudgeTypedAnswer(const QString& key, const QString& typed, QStringList& mismatches) {
    mismatches.clear();
    QStringList words;
    if (MakeWordsList(key, words) != 0) return AnswerVerdict::LearnAgain;
    if (words.isEmpty()) return AnswerVerdict::NoKey;
    // Tested here because CheckTypedAnswer gives 1 for an empty answer too, which would come out
    // as LearnAgain.
    if (AnswerWords(typed).isEmpty()) return AnswerVerdict::NoAnswer;
    return CheckTypedAnswer(typed, words, mismatches) == 0 ? AnswerVerdict::Correct : AnswerVerdict::LearnAgain;
}
