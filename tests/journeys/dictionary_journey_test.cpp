// A word made in the E-DICTIONARY with a meaning and a media name, the suite ended and started
// again, and the word found by its first letters in the type-ahead list; a word that begins with
// an accented letter is kept in that letter's own file; the regional languages as the LANGUAGES
// MENU lists them.
#include "dictionary/dictrecords.h"
#include "dictionary/dictsupport.h"
#include "dictionary/dictwordmodel.h"
#include "dictionary/m0609lan.h"
#include "dictionary/mdiclookup.h"
#include "dictionary/mdicstore.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "testprinter.h"
#include "platform/seams.h"
#include "suite/appcontext.h"
#include "userhand.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace plat;

namespace {
QByteArray padded(const QByteArray& text, int width) { return text.leftJustified(width, ' ', true); }
QByteArray rowBytes(const QByteArray& record, int row) { return record.mid(DictWordRecord::oRows + DictWordRecord::wRow * (row - 1), DictWordRecord::wRow); }
QByteArray captionBytes(const QByteArray& record, int row) {
    return record.mid(DictWordRecord::oCaptions + DictWordRecord::wCaption * (row - 1), DictWordRecord::wCaption);
}
QByteArray recordOf(const QByteArray& file, int n) { return file.mid(DictWordRecord::kLength * (n - 1), DictWordRecord::kLength); }

// A stored word with one meaning as a noun, not yet learned.
DictWordRecord nounWord(const QString& word, const QString& meaning) {
    DictWordRecord r = storedWord(word, {word + QStringLiteral(".wav")}, meaning);
    r.row(3) = QStringLiteral("noun");
    r.caption(4) = QStringLiteral("noun");
    r.RowFlag[3] = 1;
    r.AbbrCode[3] = 1;
    r.YesNo = QStringLiteral("N");
    return r;
}

// The languages a window lists, top to bottom and left to right as its check boxes show.
QStringList listedLanguages(QWidget* window) {
    QList<QCheckBox*> boxes;
    for (QCheckBox* b : window->findChildren<QCheckBox*>())
        if (b->isVisibleTo(window)) boxes << b;
    std::sort(boxes.begin(), boxes.end(), [](QCheckBox* a, QCheckBox* b) {
        return std::pair(a->geometry().left(), a->geometry().top()) < std::pair(b->geometry().left(), b->geometry().top());
    });
    QStringList out;
    for (QCheckBox* b : boxes) out << b->text();
    return out;
}

class DictionaryJourney : public JourneyTest {
protected:
    QWidget* openDictionary() {
        EXPECT_NE(bringToFront(QStringLiteral("WELCOME")), nullptr);
        menu(QStringLiteral("&Menu|&Start"));
        EXPECT_NE(passSplash(), nullptr);
        click(QStringLiteral("DICTIONARY"));
        return bringToFront(QStringLiteral("E-DICTIONARY"));
    }
    // The dictionary with a new word searched for and taken in when it is asked for.
    QWidget* withNewWord(const QString& word) {
        QWidget* dic = openDictionary();
        if (!dic) return nullptr;
        click(QStringLiteral("Headword"));
        type(word);
        willAnswer(QStringLiteral("Yes"));
        click(QStringLiteral("Search"));
        return dic;
    }
    // Everything the box held is replaced by what is typed.
    void retype(const QString& box, const QString& with) {
        click(box);
        press(Qt::Key_A, Qt::ControlModifier);
        type(with);
    }
    // The window's own close, as its title bar's button or Alt+F4 asks the window for it.
    void closeFromTitleBar(QWidget* window) {
        QCloseEvent close;
        QCoreApplication::sendEvent(window->window()->windowHandle(), &close);
        processEvents();
    }
};

// Two words of their own letters on the drives root: what no screen of these stories makes.
class LeavingAWordJourney : public DictionaryJourney {
protected:
    void SetUp() override {
        DictionaryJourney::SetUp();
        makeDirs(kLetterFolder);
        writeFile(letterFile(u'a'), letterFileBytes({nounWord(QStringLiteral("apple"), QStringLiteral("a fruit"))}));
        writeFile(letterFile(u'b'), letterFileBytes({nounWord(QStringLiteral("banana"), QStringLiteral("a long fruit"))}));
    }
    QWidget* dictionary() {
        if (windowShowing(QStringLiteral("E-DICTIONARY"))) return bringToFront(QStringLiteral("E-DICTIONARY"));
        if (windowShowing(QStringLiteral("HOME"))) {
            bringToFront(QStringLiteral("HOME"));
            click(QStringLiteral("DICTIONARY"));
            return bringToFront(QStringLiteral("E-DICTIONARY"));
        }
        return openDictionary();
    }
    void search(const QString& word) {
        retype(QStringLiteral("Headword"), word);
        click(QStringLiteral("Search"));
    }
    QByteArray apple() const { return recordOf(fileBytes(letterFile(u'a')), 1); }
    // E-DICTIONARY showing kite, a stored noun, with Auto Save ticked.
    QWidget* kiteWithAutoSave() {
        writeFile(letterFile(u'k'), letterFileBytes({nounWord(QStringLiteral("kite"), QStringLiteral("a toy on a string"))}));
        QWidget* dic = dictionary();
        if (!dic) return nullptr;
        search(QStringLiteral("kite"));
        click(QStringLiteral("Auto Save"));
        return dic;
    }
    QByteArray kite() const { return recordOf(fileBytes(letterFile(u'k')), 1); }
    // What the form says while Auto Save waits; none while it waits for nothing.
    static QLabel* autoSaveNote(QWidget* dic) {
        for (QLabel* l : dic->findChildren<QLabel*>())
            if (l->isVisible() && l->text().startsWith(QStringLiteral("Auto Save waits"))) return l;
        return nullptr;
    }
};
// Another copy of the suite on the same drives root (a shared drive): its own context, with its
// E-DICTIONARY's word and letter index, saving as that window's Menu > Save does.
class OtherCopy {
public:
    explicit OtherCopy(AppContext& ours) : m_word(openDictionaryWord(m_ctx)) {
        setInstalledContext(&ours);
        // What that copy's window gives its word, as ours does: the captions its rows show and
        // the learned mark's colours.
        if (const DictWordModel* shown = dictionaryWord(ours)) {
            for (int i = 1; i <= DictWordModel::kRows; ++i) m_word->rows[size_t(i)].txt2 = shown->rows[size_t(i)].txt2;
            m_word->markColours = shown->markColours;
        }
    }
    ~OtherCopy() { closeDictionaryWord(m_ctx, *m_word); }
    void show(const QString& headword) {
        m_word->cmbword = headword;
        ResetDictEntry(*m_word);
        LookUpWord(*m_word, 2, &m_index);
    }
    WordSave saveMeaning(const QString& meaning, bool overAnother = false) {
        m_word->rows[4].txt3 = meaning;
        return SaveShownWord(*m_word, &m_index, overAnother);
    }
    QString meaning() const { return m_word->rows[4].txt3; }
    WordSave saveMark(const QString& yn) {
        m_word->txtyes = yn;
        return SaveShownWord(*m_word, &m_index, false);
    }
    // That copy's settings colour the learned mark their own way.
    void colourMarks(int32_t learned, int32_t notLearned) { m_word->markColours = DictWordModel::MarkColours{learned, notLearned}; }

private:
    AppContext m_ctx;
    std::shared_ptr<DictWordModel> m_word;
    DictWordIndex m_index;
};
} // namespace

// A meaning typed, and a part of speech picked (which ticks Auto Save), then the next word
// typed and searched at once: typing in the search box unticks Auto Save, yet the edits were
// made while it was ticked, so they are saved before the next word shows.
TEST_F(LeavingAWordJourney, EditsMadeWithAutoSaveTickedAreSavedBeforeTheNextWordShows) {
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    search(QStringLiteral("apple"));
    ASSERT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a fruit"));
    click(QStringLiteral("Show Parts Of Speech"));
    ASSERT_NE(waitForWindow(QStringLiteral("ABBREVIATIONS")), nullptr);
    click(QStringLiteral("noun"));
    dic = bringToFront(QStringLiteral("E-DICTIONARY"));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 2")), QStringLiteral("Write..."));
    retype(QStringLiteral("Meaning row 2"), QStringLiteral("the tree that bears it"));
    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a round fruit of a tree"));

    search(QStringLiteral("banana"));  // well inside the timer's 20 seconds
    EXPECT_EQ(dialogs->messages(), QStringList());
    EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a long fruit"));
    const QByteArray saved = apple();
    EXPECT_EQ(rowBytes(saved, 4), padded("a round fruit of a tree", 200));
    EXPECT_EQ(rowBytes(saved, 5), padded("the tree that bears it", 200));
    EXPECT_EQ(captionBytes(saved, 5), padded("noun", 20));
    EXPECT_EQ(getI16(saved, DictWordRecord::oRowFlag + 2 * 4), 1);  // meaning row 2 in use

    // Ticked by hand this time, and the word left by a pick from the type-ahead list.
    search(QStringLiteral("apple"));
    click(QStringLiteral("Auto Save"));
    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a crisp fruit"));
    retype(QStringLiteral("Headword"), QStringLiteral("ba"));
    choose(QStringLiteral("Headword"), QStringLiteral("banana"));
    EXPECT_EQ(dialogs->messages(), QStringList());
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a long fruit"));

    menu(QStringLiteral("&Menu|&Exit"));
    EXPECT_EQ(endedWith, 0);
    EXPECT_EQ(dialogs->messages(), QStringList());
    startAgain();
    dic = dictionary();
    ASSERT_NE(dic, nullptr);
    search(QStringLiteral("apple"));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a crisp fruit"));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 2")), QStringLiteral("the tree that bears it"));
}

// With Auto Save unticked every way away from an edited word asks: Yes saves and goes on, No
// goes on without the edit, Cancel stays with the edit on show and nothing written.
TEST_F(LeavingAWordJourney, EveryWayAwayFromAnUnsavedWordAsks) {
    enum class Way { Search, Pick, Back, Exit, TitleBar };
    const std::pair<Way, const char*> ways[] = {{Way::Search, "Search"}, {Way::Pick, "a pick from the list"}, {Way::Back, "Back"},
                                                {Way::Exit, "Exit"}, {Way::TitleBar, "the title bar's close"}};
    int n = 0;
    for (const auto& [way, wayName] : ways) {
        for (const QString& answer : {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")}) {
            SCOPED_TRACE(std::string(wayName) + ", " + answer.toStdString());
            QWidget* dic = dictionary();
            ASSERT_NE(dic, nullptr);
            search(QStringLiteral("apple"));
            const QByteArray before = apple();
            const QString meaning = QStringLiteral("meaning %1").arg(++n);
            retype(QStringLiteral("Meaning row 1"), meaning);
            dialogs->asked.clear();
            willAnswer(answer);
            switch (way) {
            case Way::Search: search(QStringLiteral("banana")); break;
            case Way::Pick:
                retype(QStringLiteral("Headword"), QStringLiteral("ba"));
                choose(QStringLiteral("Headword"), QStringLiteral("banana"));
                break;
            case Way::Back: menu(QStringLiteral("&Menu|&Back")); break;
            case Way::Exit: menu(QStringLiteral("&Menu|&Exit")); break;
            case Way::TitleBar: closeFromTitleBar(dic); break;
            }
            EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save apple?")});
            EXPECT_EQ(dialogs->pendingAnswers(), 0);
            if (answer == u"Yes") EXPECT_EQ(rowBytes(apple(), 4), padded(meaning.toLatin1(), 200));
            else EXPECT_EQ(apple(), before);
            const bool stays = answer == u"Cancel";
            EXPECT_EQ(windowShowing(QStringLiteral("E-DICTIONARY")), stays || way == Way::Search || way == Way::Pick);
            EXPECT_EQ(endedWith, way == Way::Exit && !stays ? 0 : -1000);
            if (stays) {
                EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), meaning);
                // Let go at last, to start the next case afresh.
                willAnswer(QStringLiteral("No"));
                menu(QStringLiteral("&Menu|&Back"));
                EXPECT_FALSE(windowShowing(QStringLiteral("E-DICTIONARY")));
            } else if (way == Way::Search || way == Way::Pick) {
                EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a long fruit"));
            } else if (way == Way::Exit) {
                startAgain();
            }
        }
    }
}

// The Auto Save timer meets text a word record cannot keep: the user is told once, without a
// box that would take the keys typed meanwhile, and every key reaches the row. Menu > Save
// still says it in a box; once the text can be stored the timer saves it.
TEST_F(LeavingAWordJourney, AutoSaveRefusingTextTellsOnceAndTakesNoKeys) {
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    search(QStringLiteral("apple"));
    click(QStringLiteral("Auto Save"));
    const QByteArray before = apple();
    retype(QStringLiteral("Meaning row 1"), QStringLiteral("सेब, "));
    const QString more = QStringLiteral("a round fruit with red or green skin that grows on trees in orchards all over, cool!");
    ASSERT_EQ(more.size(), 84);
    QString typed = QStringLiteral("सेब, "), atFirstTick;
    for (int part = 0; part < 4; ++part) {
        const QString piece = more.mid(part * 21, 21);
        type(piece);
        typed += piece;
        if (part == 0) atFirstTick = typed;
        letTimePass(20);
    }
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), typed);
    EXPECT_EQ(dialogs->messages(), QStringList()) << "a box came up while the user typed";
    const auto refusal = [](const QString& text) {
        return QStringLiteral("Meaning row 1: \"") + text +
               QStringLiteral("\" holds characters that can't be stored (\"स\", \"े\", \"ब\"): "
                              "a record keeps only the letters of English and the Western European languages, digits and keyboard signs. "
                              "Nothing was saved.");
    };
    EXPECT_EQ(popup->shown, QStringList{refusal(atFirstTick)});
    EXPECT_EQ(apple(), before);

    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_EQ(dialogs->messages(), QStringList{refusal(typed)});
    EXPECT_EQ(apple(), before);

    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a round fruit"));
    letTimePass(20);
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));
    EXPECT_EQ(rowBytes(apple(), 4), padded("a round fruit", 200));
}

// The window's close while the refused text is on show: the refusal, then the question.
TEST_F(LeavingAWordJourney, AWordThatCannotBeSavedIsNotDroppedByAutoSaveOnLeaving) {
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    search(QStringLiteral("apple"));
    click(QStringLiteral("Auto Save"));
    const QByteArray before = apple();
    retype(QStringLiteral("Meaning row 1"), QStringLiteral("सेब"));
    willAnswer(QStringLiteral("OK"));
    willAnswer(QStringLiteral("Cancel"));
    closeFromTitleBar(dic);
    ASSERT_EQ(dialogs->messages().size(), 2);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("Meaning row 1: \"सेब\""))) << dialogs->messages()[0].toStdString();
    EXPECT_EQ(dialogs->messages()[1], QStringLiteral("Do You Want To Save apple?"));
    EXPECT_TRUE(windowShowing(QStringLiteral("E-DICTIONARY")));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("सेब"));
    EXPECT_EQ(apple(), before);
}

// banana on show with an edit, another word typed and searched or picked, the question
// cancelled: the search box shows banana again, and Save writes banana's edit into banana's own
// record, never into the record of the word typed.
TEST_F(LeavingAWordJourney, ACancelledQuestionKeepsTheWordOnShowAndSaveWritesItsOwnRecord) {
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    search(QStringLiteral("banana"));
    const QByteArray appleBefore = apple();
    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a long yellow fruit"));
    willAnswer(QStringLiteral("Cancel"));
    search(QStringLiteral("apple"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save banana?")});
    EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("banana"));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a long yellow fruit"));
    retype(QStringLiteral("Headword"), QStringLiteral("ap"));
    willAnswer(QStringLiteral("Cancel"));
    choose(QStringLiteral("Headword"), QStringLiteral("apple"));
    EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("banana"));

    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));
    EXPECT_EQ(apple(), appleBefore);
    const auto banana = [this] { return recordOf(fileBytes(letterFile(u'b')), 1); };
    EXPECT_EQ(rowBytes(banana(), 1), padded("banana", 200));
    EXPECT_EQ(rowBytes(banana(), 4), padded("a long yellow fruit", 200));

    // Another word typed over it and not searched: Save asks about the word on show, and writes
    // it into its own record.
    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a yellow fruit"));
    retype(QStringLiteral("Headword"), QStringLiteral("apple"));
    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_EQ(apple(), appleBefore);
    EXPECT_EQ(rowBytes(banana(), 4), padded("a yellow fruit", 200));
    EXPECT_EQ(dialogs->messages().size(), 3);  // the three questions, nothing else
}

// A save that the disk cannot take says so in a box, with the system's own reason and the
// file's C: path, whether it is Menu > Save of the word on show or the search's new word.
TEST_F(LeavingAWordJourney, ASaveTheDiskCannotTakeSaysWhyInABox) {
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    search(QStringLiteral("apple"));
    const QByteArray before = apple();
    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a round fruit"));
    dialogs->asked.clear();
    setFreeDiskBytes(100);
    menu(QStringLiteral("&Menu|&Save"));
    setFreeDiskBytes(-1);
    EXPECT_EQ(apple(), before);
    QStringList told = dialogs->messages();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told[0], QStringLiteral("Word Not Saved: C:\\quenbar\\dba\\dic\\tdic\\awords.dat could not be written: No space left on device"));
    for (const QString& m : told) {
        EXPECT_FALSE(m.contains(drivesRoot())) << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("NotResponding"))) << m.toStdString();
    }
    EXPECT_FALSE(popup->shown.contains(QStringLiteral("     Saved ")));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a round fruit"));

    willAnswer(QStringLiteral("No"));
    dialogs->asked.clear();
    const QByteArray cherries = fileBytes(letterFile(u'c'));
    retype(QStringLiteral("Headword"), QStringLiteral("cherry"));
    willAnswer(QStringLiteral("Yes"));
    setFreeDiskBytes(100);
    click(QStringLiteral("Search"));
    setFreeDiskBytes(-1);
    told = dialogs->messages();
    ASSERT_GE(told.size(), 3);
    EXPECT_EQ(told[0], QStringLiteral("Do You Want To Save apple?"));
    EXPECT_EQ(told[1], QStringLiteral("Word not found.Do you want to Save?"));
    EXPECT_TRUE(told.contains(
        QStringLiteral("Error:Word Not Saved: C:\\quenbar\\dba\\dic\\tdic\\cwords.dat could not be written: No space left on device")))
        << told.join(u'|').toStdString();
    EXPECT_EQ(fileBytes(letterFile(u'c')), cherries);
}

namespace {
// The empty files under the drives root, by their host paths.
QStringList emptyFiles() {
    QStringList out;
    for (QDirIterator it(drivesRoot(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        if (it.nextFileInfo().size() == 0) out << it.filePath();
    out.sort();
    return out;
}
} // namespace

// A new word whose first save the full disk refused is still a new word: once the disk has room,
// Menu > Save appends it with the meaning and part of speech typed meanwhile, beside the words
// of its letter or as its letter's first. The failed save left no empty letter file or error
// report behind.
TEST_F(LeavingAWordJourney, ANewWordWhoseFirstSaveFailedIsSavedOnceTheDiskHasRoom) {
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    const struct {
        QString word;
        QChar letter;
        int record;  // where it lands: after apple, or first of its letter
    } cases[] = {{QStringLiteral("apricot"), u'a', 2}, {QStringLiteral("cherry"), u'c', 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        const QStringList emptyBefore = emptyFiles();
        const QByteArray before = fileBytes(letterFile(c.letter));
        dialogs->asked.clear();
        retype(QStringLiteral("Headword"), c.word);
        willAnswer(QStringLiteral("Yes"));  // "Word not found.Do you want to Save?"
        setFreeDiskBytes(100);
        click(QStringLiteral("Search"));
        setFreeDiskBytes(-1);
        EXPECT_TRUE(dialogs->messages().contains(QStringLiteral("Error:Word Not Saved: ") + letterFile(c.letter) +
                                                 QStringLiteral(" could not be written: No space left on device")))
            << dialogs->messages().join(u'|').toStdString();
        EXPECT_EQ(fileBytes(letterFile(c.letter)), before);
        EXPECT_EQ(emptyFiles(), emptyBefore);

        // Room made: the meaning and part of speech typed, then Save.
        retype(QStringLiteral("Meaning row 1"), QStringLiteral("a small fruit"));
        click(QStringLiteral("Show Parts Of Speech"));
        ASSERT_NE(waitForWindow(QStringLiteral("ABBREVIATIONS")), nullptr);
        click(QStringLiteral("noun"));
        dic = bringToFront(QStringLiteral("E-DICTIONARY"));
        dialogs->asked.clear();
        popup->shown.clear();
        menu(QStringLiteral("&Menu|&Save"));
        EXPECT_EQ(dialogs->messages(), QStringList());
        EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
        const QByteArray file = fileBytes(letterFile(c.letter));
        ASSERT_EQ(file.size(), DictWordRecord::kLength * c.record);
        const QByteArray saved = recordOf(file, c.record);
        EXPECT_EQ(rowBytes(saved, 1), padded(c.word.toLatin1(), 200));
        EXPECT_EQ(rowBytes(saved, 3), padded("noun", 200));
        EXPECT_EQ(rowBytes(saved, 4), padded("a small fruit", 200));
        EXPECT_EQ(getI32(file, DictWordRecord::oWordCount), c.record);
        if (c.record > 1) {  // the letter's first word stays, its count raised
            EXPECT_EQ(recordOf(file, 1).left(DictWordRecord::oWordCount), recordOf(before, 1).left(DictWordRecord::oWordCount));
        }
    }
}

// Print > Form into a file proposes "<word>.pdf" beside the word pages in the dictionary's
// documents folder, and the PDF's title is the word; a path typed, with no word on show, names
// no file.
TEST_F(LeavingAWordJourney, APrintedWordPageIsNamedAndTitledAfterItsWord) {
    QTemporaryDir out;
    auto printer = std::make_shared<PdfPrinter>(out.path());
    PrinterScope scope(printer);
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    const struct {
        QString typed;
        bool searched;
        QString name;
    } cases[] = {{QStringLiteral("..\\..\\dba\\fat\\lumq1620"), false, QStringLiteral("E-DICTIONARY")},
                 {QStringLiteral("banana"), true, QStringLiteral("banana")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        if (c.searched) search(c.typed);
        else retype(QStringLiteral("Headword"), c.typed);
        willAnswer(QStringLiteral("Yes"));  // "Is Printer Ready?"
        menu(QStringLiteral("&Print|&Form"));
        ASSERT_FALSE(printer->proposed.isEmpty());
        EXPECT_EQ(printer->proposed.last(), QStringLiteral("C:\\quenbar\\2Docs\\Dictionary\\") + c.name);
        ASSERT_FALSE(printer->files.isEmpty());
        QFile file(printer->files.last());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        EXPECT_TRUE(pdf.contains(pdfTitleEntry(c.name)));
    }
}

TEST_F(DictionaryJourney, AWordMadeIsFoundByItsFirstLettersAfterTheSuiteStartsAgain) {
    QWidget* dic = withNewWord(QStringLiteral("apple"));
    ASSERT_NE(dic, nullptr);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Word not found.Do you want to Save?")});
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("?..."));

    // Its part of speech from the abbreviations, a meaning, and a picture of its own.
    click(QStringLiteral("Show Parts Of Speech"));
    ASSERT_NE(waitForWindow(QStringLiteral("ABBREVIATIONS")), nullptr);
    click(QStringLiteral("noun"));
    bringToFront(QStringLiteral("E-DICTIONARY"));
    EXPECT_EQ(readText(dic, QStringLiteral("Part of speech")), QStringLiteral("noun"));
    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a round fruit of a tree"));
    click(QStringLiteral("Show Media"));
    EXPECT_EQ(readText(dic, QStringLiteral("Picture file")), QStringLiteral("apple.jpg"));
    retype(QStringLiteral("Picture file"), QStringLiteral("redapple.jpg"));
    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));

    const QByteArray file = fileBytes(letterFile(u'a'));
    ASSERT_EQ(file.size(), DictWordRecord::kLength);
    EXPECT_EQ(getI32(file, DictWordRecord::oRecordNo), 1);
    EXPECT_EQ(rowBytes(file, 1), padded("apple", 200));
    EXPECT_EQ(rowBytes(file, 3), padded("noun", 200));
    EXPECT_EQ(rowBytes(file, 4), padded("a round fruit of a tree", 200));
    EXPECT_EQ(rowBytes(file, 21), padded("apple.wav", 200));
    EXPECT_EQ(rowBytes(file, 23), padded("redapple.jpg", 200));
    EXPECT_EQ(file.mid(DictWordRecord::oCaptions + DictWordRecord::wCaption * 3, 20), padded("noun", 20));
    EXPECT_EQ(getI32(file, DictWordRecord::oWordCount), 1);
    EXPECT_EQ(file.mid(DictWordRecord::oSaveFlag, 1), "N");
    EXPECT_EQ(file.mid(DictWordRecord::oYesNo, 1), "N");
    EXPECT_EQ(getI16(file, DictWordRecord::oKeyRow), 1);
    EXPECT_EQ(getI16(file, DictWordRecord::oRowFlag + 2 * 3), 1);  // meaning row 1 in use
    EXPECT_GT(getI16(file, DictWordRecord::oAbbrCode + 2 * 3), 0);

    // The suite ended and started again: nothing of the word is left but the file.
    menu(QStringLiteral("&Menu|&Exit"));
    EXPECT_EQ(endedWith, 0);
    startAgain();
    dic = openDictionary();
    ASSERT_NE(dic, nullptr);
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QString());
    click(QStringLiteral("Headword"));
    type(QStringLiteral("ap"));
    EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("ap"));  // as typed, nothing filled in
    EXPECT_EQ(entries(QStringLiteral("Headword")), QStringList{QStringLiteral("apple")});
    choose(QStringLiteral("Headword"), QStringLiteral("apple"));
    EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("apple"));
    EXPECT_EQ(readText(dic, QStringLiteral("Part of speech")), QStringLiteral("noun"));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a round fruit of a tree"));
    click(QStringLiteral("Show Media"));
    EXPECT_EQ(readText(dic, QStringLiteral("Picture file")), QStringLiteral("redapple.jpg"));
    EXPECT_EQ(fileBytes(letterFile(u'a')), file);  // looking is no saving
}

TEST_F(DictionaryJourney, AWordBeginningWithAnAccentedLetterIsSavedInItsOwnLetterFileAndFoundAgain) {
    QWidget* dic = openDictionary();
    ASSERT_NE(dic, nullptr);
    click(QStringLiteral("Headword"));
    type(QStringLiteral("\u00f1and\u00fa"));
    willAnswer(QStringLiteral("Yes"));
    click(QStringLiteral("Search"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Word not found.Do you want to Save?")});
    ASSERT_FALSE(popup->shown.isEmpty());
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));
    const QByteArray file = fileBytes(letterFile(u'\u00f1'));
    ASSERT_EQ(file.size(), DictWordRecord::kLength);
    EXPECT_EQ(rowBytes(file, 1), padded("\xf1" "and\xfa", 200));
    EXPECT_EQ(rowBytes(file, 21), padded("\xf1" "and\xfa.wav", 200));

    retype(QStringLiteral("Headword"), QStringLiteral("\u00d1a"));
    EXPECT_EQ(entries(QStringLiteral("Headword")), QStringList{QStringLiteral("\u00f1and\u00fa")});
    choose(QStringLiteral("Headword"), QStringLiteral("\u00f1and\u00fa"));
    EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("\u00f1and\u00fa"));
    EXPECT_EQ(readText(dic, QStringLiteral("Part of speech")), QStringLiteral("?..."));
    EXPECT_EQ(dialogs->messages().size(), 1);  // found: no second question
    EXPECT_EQ(fileBytes(letterFile(u'\u00f1')), file);
}

// The first languages file holds names that carry their numbers ("7. Regional07"): the list shows
// each number once, before and after a save, and the dictionary's Language menu takes the name
// as the list shows it.
TEST_F(DictionaryJourney, TheLanguagesMenuShowsEachLanguagesNumberOnce) {
    ASSERT_NE(openDictionary(), nullptr);
    menu(QStringLiteral("&Language|Add/&Library"));
    QWidget* languages = waitForWindow(QStringLiteral("LANGUAGES MENU"));
    ASSERT_NE(languages, nullptr);
    QStringList defaults;
    for (int i = 1; i <= 52; ++i) defaults << QStringLiteral("%1. Regional%2").arg(i).arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(listedLanguages(languages), defaults);
    const QByteArray file = fileBytes(QString::fromLatin1(lang::kFile));
    ASSERT_EQ(file.size(), 52 * lang::kRecordLength);
    EXPECT_EQ(file.mid(6 * lang::kRecordLength + 2, 30), padded("7. Regional07", 30));

    // Opened for renaming and saved as it stands: the list and the file are as they were.
    menu(QStringLiteral("&File|&OpenLanguages"));
    menu(QStringLiteral("&File|&SaveLanguages"));
    EXPECT_EQ(listedLanguages(languages), defaults);
    EXPECT_EQ(fileBytes(QString::fromLatin1(lang::kFile)), file);

    click(QStringLiteral("7. Regional07"));
    ASSERT_NE(waitForWindow(QStringLiteral("Language")), nullptr);
    click(QStringLiteral("Add"));
    ASSERT_NE(bringToFront(QStringLiteral("E-DICTIONARY")), nullptr);
    press(Qt::Key_L, Qt::AltModifier);
    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(opened, nullptr);
    QStringList items;
    for (QAction* a : opened->actions())
        if (a->isVisible()) items << a->text();
    press(Qt::Key_Escape);
    EXPECT_TRUE(items.contains(QStringLiteral("7. Regional07"))) << items.join(QStringLiteral(" | ")).toStdString();
}

// Every scroll bar of E-DICTIONARY and of the DATA viewer its examples open in is heard by what it
// scrolls.
TEST_F(LeavingAWordJourney, TheDictionarysScrollBarsAreNamed) {
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    search(QStringLiteral("apple"));
    click(QStringLiteral("Show Examples"));
    QWidget* data = waitForWindow(QStringLiteral("DATA"));
    ASSERT_NE(data, nullptr);
    int bars = 0;
    for (QWidget* window : {dic, data}) {
        for (QScrollBar* bar : window->findChildren<QScrollBar*>()) {
            if (bar->window() != window->window()) continue;  // a drop-down list's, in its own pop-up
            ++bars;
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name).trimmed().isEmpty())
                << window->windowTitle().toStdString() << ": " << bar->objectName().toStdString() << " "
                << (bar->orientation() == Qt::Vertical ? "vertical" : "horizontal");
        }
    }
    EXPECT_GE(bars, 3);
}

// The rows' scroll bar stands beside them from under the menu bar to the window's foot, at the
// height the window opens with and at the one a window manager gives it (749 pixels at 1024x768).
TEST_F(LeavingAWordJourney, TheScrollBarReachesTheFootOfTheWindow) {
    auto* dic = qobject_cast<QMainWindow*>(dictionary());
    ASSERT_NE(dic, nullptr);
    QScrollBar* bar = nullptr;
    for (QScrollBar* b : dic->findChildren<QScrollBar*>())
        if (b->isVisible() && b->accessibleName() == QStringLiteral("Scroll the rows")) bar = b;
    ASSERT_NE(bar, nullptr);
    const QWidget* rows = dic->centralWidget();
    for (const int height : {dic->height(), 749, 700}) {
        SCOPED_TRACE(height);
        dic->resize(dic->width(), height);
        processEvents();
        EXPECT_EQ(bar->geometry().top(), rows->geometry().top());
        EXPECT_EQ(bar->geometry().bottom(), rows->geometry().bottom());
        EXPECT_GE(bar->geometry().top(), dic->menuBar()->geometry().bottom());
    }
}

// A meaning row longer than its box, passed through by Tab (which selects it all and so shows
// its end), shows its start again once Tab leaves it, and so does one left by a click.
TEST_F(LeavingAWordJourney, ARowTabPassedThroughShowsItsStartAgain) {
    const QString meaning = QStringLiteral("a light frame covered with paper or cloth, flown in the wind at the end of a long string, "
                                           "made by children in spring");
    writeFile(letterFile(u'k'), letterFileBytes({nounWord(QStringLiteral("kite"), meaning)}));
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    search(QStringLiteral("kite"));
    ASSERT_TRUE(tabTo(QStringLiteral("Meaning row 1")));
    auto* row = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->text(), meaning);
    ASSERT_GT(row->fontMetrics().horizontalAdvance(meaning), row->width());  // longer than its box
    EXPECT_EQ(row->cursorPosition(), meaning.size());  // Tab selected it all: its end shows
    press(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), row);
    EXPECT_EQ(row->cursorPosition(), 0);
    EXPECT_FALSE(row->hasSelectedText());
    // Back into it with Shift+Tab, then out by a click on the search box.
    press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), row);
    press(Qt::Key_End);
    click(QStringLiteral("Headword"));
    EXPECT_EQ(row->cursorPosition(), 0);
}

// "Word not found.Do you want to Save?" answered No leaves no word on show: the letter and the
// count of the word shown before go with it.
TEST_F(LeavingAWordJourney, AWordNotFoundAndNotSavedLeavesNoLetterOrCountOfTheWordBefore) {
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    search(QStringLiteral("apple"));
    ASSERT_EQ(readText(dic, QStringLiteral("Letter")), QStringLiteral("A"));
    ASSERT_EQ(readText(dic, QStringLiteral("Total Words")), QStringLiteral("1"));
    for (const QString& word : {QStringLiteral("zebra"), QStringLiteral("bark")}) {  // no letter file; a letter file of one word
        SCOPED_TRACE(word.toStdString());
        search(QStringLiteral("apple"));
        dialogs->asked.clear();
        willAnswer(QStringLiteral("No"));
        search(word);
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Word not found.Do you want to Save?")});
        EXPECT_EQ(readText(dic, QStringLiteral("Letter")), QStringLiteral("?"));
        EXPECT_EQ(readText(dic, QStringLiteral("Total Words")), QString());
        EXPECT_NE(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a fruit"));  // no word on show
    }
}

// A languages file cut inside a record: the menu's opening says so, Open says nothing more of
// the same damage, and Save asks only its mend; No leaves the file as it was.
TEST_F(DictionaryJourney, ADamagedLanguagesFileIsSaidOnceThenItsMendIsAsked) {
    ASSERT_NE(openDictionary(), nullptr);
    menu(QStringLiteral("&Language|Add/&Library"));
    ASSERT_NE(waitForWindow(QStringLiteral("LANGUAGES MENU")), nullptr);
    closeWindow(QStringLiteral("LANGUAGES MENU"));
    const QString path = QString::fromLatin1(lang::kFile);
    const QByteArray cut = fileBytes(path).left(10 * lang::kRecordLength + 40);
    writeFile(path, cut);
    dialogs->asked.clear();
    bringToFront(QStringLiteral("E-DICTIONARY"));
    menu(QStringLiteral("&Language|Add/&Library"));
    QWidget* languages = waitForWindow(QStringLiteral("LANGUAGES MENU"));
    ASSERT_NE(languages, nullptr);
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    const QString damage = dialogs->messages()[0].section(QStringLiteral("\r\n"), 0, 0);
    EXPECT_FALSE(damage.isEmpty());

    menu(QStringLiteral("&File|&OpenLanguages"));
    EXPECT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    willAnswer(QStringLiteral("No"));
    menu(QStringLiteral("&File|&SaveLanguages"));
    const QStringList said = dialogs->messages();
    ASSERT_GE(said.size(), 2) << said.join(u'|').toStdString();
    EXPECT_TRUE(said[1].startsWith(damage) && said[1].contains(QStringLiteral("Write the whole list anew"))) << said[1].toStdString();
    EXPECT_EQ(said.count(said[0]), 1) << said.join(u'|').toStdString();
    EXPECT_EQ(fileBytes(path), cut);
}

// A meaning typed into Meaning row 1 of a new word before its part of speech is picked stays
// there after the pick, and is what Save writes.
TEST_F(DictionaryJourney, APartOfSpeechPickedAfterTheMeaningKeepsTheMeaning) {
    QWidget* dic = withNewWord(QStringLiteral("apple"));
    ASSERT_NE(dic, nullptr);
    ASSERT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("?..."));
    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a round fruit of a tree"));
    click(QStringLiteral("Show Parts Of Speech"));
    ASSERT_NE(waitForWindow(QStringLiteral("ABBREVIATIONS")), nullptr);
    click(QStringLiteral("noun"));
    dic = bringToFront(QStringLiteral("E-DICTIONARY"));
    EXPECT_EQ(readText(dic, QStringLiteral("Part of speech")), QStringLiteral("noun"));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a round fruit of a tree"));
    retype(QStringLiteral("Learned Y/N"), QStringLiteral("N"));
    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));
    EXPECT_EQ(rowBytes(fileBytes(letterFile(u'a')), 4), padded("a round fruit of a tree", 200));

    // A second meaning row picked while the first holds a meaning: the new row asks for its own.
    click(QStringLiteral("Show Parts Of Speech"));
    ASSERT_NE(waitForWindow(QStringLiteral("ABBREVIATIONS")), nullptr);
    click(QStringLiteral("verb"));
    dic = bringToFront(QStringLiteral("E-DICTIONARY"));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a round fruit of a tree"));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 2")), QStringLiteral("Write..."));
}

// Words kept in the letter files outside A to Z (é, ñ, 3, -) are counted by TOTAL WORDS on a
// line of their own, and in the grand total.
TEST_F(LeavingAWordJourney, TotalWordsCountsTheLettersOutsideAToZ) {
    writeFile(letterFile(u'\u00e9'), letterFileBytes({nounWord(QStringLiteral("\u00e9lan"), QStringLiteral("flair")),
                                                      nounWord(QStringLiteral("\u00e9t\u00e9"), QStringLiteral("summer"))}));
    writeFile(letterFile(u'\u00f1'), letterFileBytes({nounWord(QStringLiteral("\u00f1and\u00fa"), QStringLiteral("a bird"))}));
    writeFile(letterFile(u'3'), letterFileBytes({nounWord(QStringLiteral("3d"), QStringLiteral("three-dimensional"))}));
    writeFile(letterFile(u'-'), letterFileBytes({nounWord(QStringLiteral("-ish"), QStringLiteral("somewhat"))}));
    ASSERT_NE(dictionary(), nullptr);
    menu(QStringLiteral("&Alphabet|&Count Words"));
    QWidget* totals = waitForWindow(QStringLiteral("TOTAL WORDS IN THE DICTIONARY"));
    ASSERT_NE(totals, nullptr);
    click(QStringLiteral("All Totals"));
    EXPECT_EQ(readText(totals, QStringLiteral("Words in Aa")), QStringLiteral("1"));
    EXPECT_EQ(readText(totals, QStringLiteral("Words in Bb")), QStringLiteral("1"));
    EXPECT_EQ(readText(totals, QStringLiteral("Words in other letters")), QStringLiteral("5"));
    EXPECT_EQ(readText(totals, QStringLiteral("Grand Total")), QStringLiteral("7"));

    menu(QStringLiteral("&Clear"));
    click(QStringLiteral("Others"));
    EXPECT_EQ(readText(totals, QStringLiteral("Words in other letters")), QStringLiteral("5"));
    EXPECT_EQ(readText(totals, QStringLiteral("Grand Total")), QStringLiteral("5"));
    click(QStringLiteral("Aa"));
    EXPECT_EQ(readText(totals, QStringLiteral("Grand Total")), QStringLiteral("6"));
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

// Another copy adds words while TOTAL WORDS shows the counts: coming back to it (from the
// E-DICTIONARY) counts the ticked lines again, a new letter file among the others too, and
// leaves an unticked line empty; nothing is asked.
TEST_F(LeavingAWordJourney, TotalWordsCountsAgainWhatAnotherCopyAddedOnComingBack) {
    ASSERT_NE(dictionary(), nullptr);
    menu(QStringLiteral("&Alphabet|&Count Words"));
    QWidget* totals = waitForWindow(QStringLiteral("TOTAL WORDS IN THE DICTIONARY"));
    ASSERT_NE(totals, nullptr);
    click(QStringLiteral("All Totals"));
    ASSERT_EQ(readText(totals, QStringLiteral("Words in Aa")), QStringLiteral("1"));
    ASSERT_EQ(readText(totals, QStringLiteral("Grand Total")), QStringLiteral("2"));
    const auto theirs = [this](const QString& word) {
        OtherCopy other(*context);
        willAnswer(QStringLiteral("Yes"));
        other.show(word);
        dialogs->asked.clear();
    };
    const auto comeBack = [this] {
        bringToFront(QStringLiteral("E-DICTIONARY"));
        return bringToFront(QStringLiteral("TOTAL WORDS IN THE DICTIONARY"));
    };
    theirs(QStringLiteral("apricot"));
    theirs(QStringLiteral("\u00e9lan"));
    ASSERT_EQ(getI32(fileBytes(letterFile(u'a')), DictWordRecord::oWordCount), 2);
    totals = comeBack();
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(readText(totals, QStringLiteral("Words in Aa")), QStringLiteral("2"));
    EXPECT_EQ(readText(totals, QStringLiteral("Words in Bb")), QStringLiteral("1"));
    EXPECT_EQ(readText(totals, QStringLiteral("Words in other letters")), QStringLiteral("1"));
    EXPECT_EQ(readText(totals, QStringLiteral("Grand Total")), QStringLiteral("4"));

    menu(QStringLiteral("&Clear"));
    click(QStringLiteral("Aa"));
    theirs(QStringLiteral("avocado"));
    theirs(QStringLiteral("blueberry"));
    totals = comeBack();
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(readText(totals, QStringLiteral("Words in Aa")), QStringLiteral("3"));
    EXPECT_EQ(readText(totals, QStringLiteral("Words in Bb")), QString());
    EXPECT_EQ(readText(totals, QStringLiteral("Grand Total")), QStringLiteral("3"));
    EXPECT_EQ(dialogs->messages(), QStringList());
}

// Two copies show "kite"; each save goes only over the word as its copy showed it. The later
// save asks: Cancel writes nothing and keeps the edit, No writes it over, Yes shows theirs. A
// new word the other copy adds in the meantime (the count in the first record) asks nothing.
TEST_F(LeavingAWordJourney, TwoCopiesOnOneDriveNeverOverwriteEachOthersWordUnasked) {
    writeFile(letterFile(u'k'), letterFileBytes({nounWord(QStringLiteral("kite"), QStringLiteral("a toy on a string"))}));
    const auto kite = [this] { return recordOf(fileBytes(letterFile(u'k')), 1); };
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    search(QStringLiteral("kite"));
    OtherCopy other(*context);
    other.show(QStringLiteral("kite"));
    ASSERT_EQ(other.meaning(), QStringLiteral("a toy on a string"));

    // A new word of the other copy's raises the count in kite's record: no question for that.
    willAnswer(QStringLiteral("Yes"));
    other.show(QStringLiteral("kestrel"));
    ASSERT_EQ(getI32(kite(), DictWordRecord::oWordCount), 2);
    other.show(QStringLiteral("kite"));
    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a bird of prey"));
    dialogs->asked.clear();
    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));
    EXPECT_EQ(rowBytes(kite(), 4), padded("a bird of prey", 200));
    EXPECT_EQ(getI32(kite(), DictWordRecord::oWordCount), 2);

    // The other copy showed kite before that save: its own save is refused, not written over.
    const QByteArray ours = kite();
    const WordSave refused = other.saveMeaning(QStringLiteral("a flying toy"));
    EXPECT_EQ(refused.outcome, WordSave::Outcome::ChangedByAnother);
    EXPECT_EQ(kite(), ours);
    ASSERT_TRUE(other.saveMeaning(QStringLiteral("a flying toy"), true).saved());

    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a small hawk"));
    popup->shown.clear();
    dialogs->asked.clear();
    const QByteArray theirs = kite();
    willAnswer(QStringLiteral("Cancel"));
    menu(QStringLiteral("&Menu|&Save"));
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("Meaning row 1 (a bird of prey) of the word kite was changed")))
        << dialogs->messages()[0].toStdString();
    EXPECT_EQ(dialogs->asked.back().buttons, Buttons::YesNoCancel);
    EXPECT_EQ(kite(), theirs);
    EXPECT_FALSE(popup->shown.contains(QStringLiteral("     Saved ")));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a small hawk"));

    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_EQ(kite(), theirs);
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a flying toy"));
    // Theirs is now the word on show: a save over a still newer one asks again.
    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a small hawk"));
    ASSERT_TRUE(other.saveMeaning(QStringLiteral("a paper toy"), true).saved());
    willAnswer(QStringLiteral("No"));
    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));
    EXPECT_EQ(rowBytes(kite(), 4), padded("a small hawk", 200));
    EXPECT_EQ(rowBytes(kite(), 1), padded("kite", 200));
    EXPECT_EQ(dialogs->messages().size(), 3);
}

// Two copies show kite, as the dictionary keeps it. The other copy gives it another meaning and
// saves; ours types another part of speech and saves: nothing is asked, both are kept, and ours
// shows their meaning.
TEST_F(LeavingAWordJourney, TwoCopiesSaveAWordPartByPart) {
    writeFile(letterFile(u'k'), letterFileBytes({nounWord(QStringLiteral("kite"), QStringLiteral("a toy on a string"))}));
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    search(QStringLiteral("kite"));
    menu(QStringLiteral("&Menu|&Save"));
    OtherCopy other(*context);
    other.show(QStringLiteral("kite"));
    ASSERT_TRUE(other.saveMeaning(QStringLiteral("a flying toy")).saved());

    retype(QStringLiteral("Part of speech"), QStringLiteral("verb"));
    dialogs->asked.clear();
    popup->shown.clear();
    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));
    EXPECT_EQ(rowBytes(kite(), 4), padded("a flying toy", 200));
    EXPECT_EQ(rowBytes(kite(), 3), padded("verb", 200));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a flying toy"));
    EXPECT_EQ(readText(dic, QStringLiteral("Part of speech")), QStringLiteral("verb"));
}

// A school's kite holds its learned mark "N" with the mark's colours never assigned (zero bytes).
// Ours shows it; another copy, whose settings colour the mark otherwise, saves the mark as "Y".
// Ours changes only meaning row 1 and saves: nothing is asked, their mark stays byte for byte and
// the meaning is ours. Then the other way round: ours types only the mark while the other copy
// (settings of its own again) saves a meaning: nothing is asked, and both are kept.
TEST_F(LeavingAWordJourney, ALearnedMarkIsNeverTakenForAnEdit) {
    writeFile(letterFile(u'k'), letterFileBytes({nounWord(QStringLiteral("kite"), QStringLiteral("a toy on a string"))}));
    const auto markBytes = [this] { return kite().mid(DictWordRecord::oYesNo, 9); };
    ASSERT_EQ(markBytes(), QByteArray("N") + QByteArray(8, '\0'));
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    search(QStringLiteral("kite"));
    const auto otherSaves = [this](int32_t learned, int32_t notLearned, const std::function<WordSave(OtherCopy&)>& save) {
        OtherCopy other(*context);
        other.colourMarks(learned, notLearned);
        other.show(QStringLiteral("kite"));
        return save(other).saved();
    };
    ASSERT_TRUE(otherSaves(0x00FFFF, 0x0000FF, [](OtherCopy& o) { return o.saveMark(QStringLiteral("Y")); }));
    const QByteArray theirMark = markBytes();
    ASSERT_EQ(theirMark.left(1), QByteArray("Y"));

    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a flying toy"));
    dialogs->asked.clear();
    popup->shown.clear();
    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(popup->shown.value(popup->shown.size() - 1), QStringLiteral("     Saved "));
    EXPECT_EQ(markBytes(), theirMark);
    EXPECT_EQ(rowBytes(kite(), 4), padded("a flying toy", 200));
    EXPECT_EQ(readText(dic, QStringLiteral("Learned Y/N")), QStringLiteral("Y"));

    retype(QStringLiteral("Learned Y/N"), QStringLiteral("N"));
    ASSERT_TRUE(otherSaves(0x008000, 0x000080, [](OtherCopy& o) { return o.saveMeaning(QStringLiteral("a paper toy")); }));
    ASSERT_EQ(rowBytes(kite(), 4), padded("a paper toy", 200));
    EXPECT_EQ(markBytes(), theirMark);  // the mark it left as it was keeps its bytes
    // A writer elsewhere colours the mark it left as it was by its own settings.
    QByteArray recoloured = fileBytes(letterFile(u'k'));
    putI32(recoloured, DictWordRecord::oYesNoBackColor, 0x008000);
    putI32(recoloured, DictWordRecord::oYesNoForeColor, 0x000080);
    writeFile(letterFile(u'k'), recoloured);
    dialogs->asked.clear();
    popup->shown.clear();
    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(popup->shown.value(popup->shown.size() - 1), QStringLiteral("     Saved "));
    EXPECT_EQ(kite().mid(DictWordRecord::oYesNo, 1), QByteArray("N"));
    EXPECT_EQ(rowBytes(kite(), 4), padded("a paper toy", 200));
    EXPECT_EQ(readText(dic, QStringLiteral("Learned Y/N")), QStringLiteral("N"));
}

// With Auto Save ticked, the other copy gives kite another meaning while ours types another part
// of speech: the tick saves both, asks and waits for nothing, and shows their meaning.
TEST_F(LeavingAWordJourney, AutoSaveKeepsWhatOnlyAnotherCopyChanged) {
    QWidget* dic = kiteWithAutoSave();
    ASSERT_NE(dic, nullptr);
    menu(QStringLiteral("&Menu|&Save"));  // kept as the dictionary keeps its words
    OtherCopy other(*context);
    other.show(QStringLiteral("kite"));
    ASSERT_TRUE(other.saveMeaning(QStringLiteral("a flying toy")).saved());
    retype(QStringLiteral("Part of speech"), QStringLiteral("verb"));
    dialogs->asked.clear();
    letTimePass(20);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(autoSaveNote(dic), nullptr);
    EXPECT_EQ(rowBytes(kite(), 4), padded("a flying toy", 200));
    EXPECT_EQ(rowBytes(kite(), 3), padded("verb", 200));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a flying toy"));
    EXPECT_EQ(readText(dic, QStringLiteral("Part of speech")), QStringLiteral("verb"));
}

// Auto Save ticked, and another copy saved the word meanwhile: each way away saves first, which
// asks the two-copies question. Cancel there goes back to the changes, nothing else asked.
TEST_F(LeavingAWordJourney, CancelAtTheTwoCopiesQuestionOnLeavingGoesBackToTheChanges) {
    writeFile(letterFile(u'k'), letterFileBytes({nounWord(QStringLiteral("kite"), QStringLiteral("a toy on a string"))}));
    const auto kite = [this] { return recordOf(fileBytes(letterFile(u'k')), 1); };
    enum class Way { Search, Back, Exit, TitleBar };
    const std::pair<Way, const char*> ways[] = {
        {Way::Search, "Search"}, {Way::Back, "Back"}, {Way::Exit, "Exit"}, {Way::TitleBar, "the title bar's close"}};
    int n = 0;
    for (const auto& [way, wayName] : ways) {
        SCOPED_TRACE(wayName);
        QWidget* dic = dictionary();
        ASSERT_NE(dic, nullptr);
        search(QStringLiteral("kite"));
        click(QStringLiteral("Auto Save"));
        OtherCopy other(*context);
        other.show(QStringLiteral("kite"));
        ASSERT_TRUE(other.saveMeaning(QStringLiteral("theirs %1").arg(++n)).saved());
        const QByteArray theirs = kite();
        const QString mine = QStringLiteral("mine %1").arg(n);
        retype(QStringLiteral("Meaning row 1"), mine);
        dialogs->asked.clear();
        willAnswer(QStringLiteral("Cancel"));
        switch (way) {
        case Way::Search: search(QStringLiteral("banana")); break;
        case Way::Back: menu(QStringLiteral("&Menu|&Back")); break;
        case Way::Exit: menu(QStringLiteral("&Menu|&Exit")); break;
        case Way::TitleBar: closeFromTitleBar(dic); break;
        }
        const QStringList asked = dialogs->messages();
        ASSERT_EQ(asked.size(), 1) << asked.join(u'|').toStdString();
        // Named by the text it was shown with: the other copy's from the round before.
        EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Meaning row 1 (%1) of the word kite was changed")
                                            .arg(n == 1 ? QStringLiteral("a toy on a string") : QStringLiteral("theirs %1").arg(n - 1))))
            << asked[0].toStdString();
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
        EXPECT_TRUE(windowShowing(QStringLiteral("E-DICTIONARY")));
        EXPECT_EQ(endedWith, -1000);
        EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("kite"));
        EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), mine);
        EXPECT_EQ(kite(), theirs);
        // Let go at last, theirs kept.
        willAnswer(QStringLiteral("Yes"));
        menu(QStringLiteral("&Menu|&Back"));
        EXPECT_FALSE(windowShowing(QStringLiteral("E-DICTIONARY")));
        EXPECT_EQ(kite(), theirs);
    }
}

// The Auto Save timer meets a word another copy saved since it was shown: the pop-up says so
// once, and the form keeps saying it beside the ticks while Auto Save waits; Save, answered,
// ends the wait, and so does unticking Auto Save.
TEST_F(LeavingAWordJourney, AutoSaveWaitingForTheUsersSaveSaysSoOnTheForm) {
    QWidget* dic = kiteWithAutoSave();
    ASSERT_NE(dic, nullptr);
    const auto note = [dic] { return autoSaveNote(dic); };
    OtherCopy other(*context);
    other.show(QStringLiteral("kite"));
    ASSERT_TRUE(other.saveMeaning(QStringLiteral("a flying toy")).saved());
    const QByteArray theirs = kite();
    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a bird of prey"));
    popup->shown.clear();
    letTimePass(20);
    ASSERT_EQ(popup->shown.size(), 1) << popup->shown.join(u'|').toStdString();
    EXPECT_TRUE(popup->shown[0].contains(QStringLiteral("Auto Save waits"))) << popup->shown[0].toStdString();
    for (int tick = 0; tick < 3; ++tick) {
        QLabel* shown = note();
        ASSERT_NE(shown, nullptr) << "after tick " << tick;
        EXPECT_TRUE(shown->text().contains(QStringLiteral("another copy"))) << shown->text().toStdString();
        // Whole, inside the window, and heard by a screen reader.
        const QRect r(shown->mapTo(dic, QPoint(0, 0)), shown->size());
        EXPECT_TRUE(dic->rect().contains(r));
        EXPECT_LE(shown->heightForWidth(shown->width()), shown->height()) << shown->text().toStdString();
        for (const QString& word : shown->text().split(u' '))
            EXPECT_LE(shown->fontMetrics().horizontalAdvance(word), shown->width()) << word.toStdString();
        EXPECT_EQ(shown->accessibleName(), shown->text());
        letTimePass(20);
    }
    EXPECT_EQ(popup->shown.size(), 1);
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(kite(), theirs);

    click(QStringLiteral("Auto Save"));  // unticked: nothing waits
    EXPECT_EQ(note(), nullptr);
    click(QStringLiteral("Auto Save"));
    letTimePass(20);
    ASSERT_NE(note(), nullptr);
    willAnswer(QStringLiteral("No"));  // ours over theirs
    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_EQ(rowBytes(kite(), 4), padded("a bird of prey", 200));
    EXPECT_EQ(note(), nullptr);
}

// Another copy holds the word's letter file across several ticks of Auto Save: each tick tries
// once and holds nothing up (no wait, no box), the form says that Auto Save waits, the pop-up
// says why once; the first tick after the other copy lets go saves the word.
TEST_F(LeavingAWordJourney, AutoSaveWhileAnotherCopyHoldsTheFileTriesOnceAndSaysSoOnTheForm) {
    QWidget* dic = kiteWithAutoSave();
    ASSERT_NE(dic, nullptr);
    const auto note = [dic] { return autoSaveNote(dic); };
    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a bird of prey"));
    const QByteArray before = kite();
    QList<bool> waits;
    const LockWaitWatch watch([&waits](bool waiting) { waits << waiting; });
    struct Restore {
        ~Restore() { setLockWait(-1); }
    } restore;
    setLockWait(50);  // a save that waited would be heard waiting
    // The other copy's lock: a handle of its own on the file, as another process holds it.
    struct Held {
        int fd;
        ~Held() { release(); }
        void release() {
            if (fd >= 0) ::close(std::exchange(fd, -1));
        }
    } other{::open(QFile::encodeName(host(letterFile(u'k'))).constData(), O_RDONLY | O_CLOEXEC)};
    ASSERT_GE(other.fd, 0);
    ASSERT_EQ(::flock(other.fd, LOCK_EX | LOCK_NB), 0);
    popup->shown.clear();
    for (int tick = 0; tick < 3; ++tick) {
        SCOPED_TRACE(tick);
        letTimePass(20);
        EXPECT_TRUE(waits.isEmpty());
        QLabel* shown = note();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->text().contains(QStringLiteral("another copy"))) << shown->text().toStdString();
        EXPECT_EQ(shown->accessibleName(), shown->text());
        for (const QString& word : shown->text().split(u' '))
            EXPECT_LE(shown->fontMetrics().horizontalAdvance(word), shown->width()) << word.toStdString();
        EXPECT_EQ(kite(), before);
        EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a bird of prey"));
    }
    ASSERT_EQ(popup->shown.size(), 1) << popup->shown.join(u'|').toStdString();
    EXPECT_TRUE(popup->shown[0].endsWith(QStringLiteral("is in use by another copy of the suite; try again"))) << popup->shown[0].toStdString();
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();

    other.release();
    letTimePass(20);
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));
    EXPECT_EQ(rowBytes(kite(), 4), padded("a bird of prey", 200));
    EXPECT_EQ(note(), nullptr);
    EXPECT_TRUE(waits.isEmpty());
}

// Two copies make the same new word: each searched for it and was asked "Word not found.Do you
// want to Save?"; the other copy answered Yes first. The later Yes finds the word made under
// the letter file's lock and asks as a rewrite does: Yes shows theirs, No writes ours into their
// record, Cancel writes nothing. The letter file holds each word once, whatever is answered.
TEST_F(LeavingAWordJourney, TwoCopiesMakingOneNewWordMakeItOnce) {
    writeFile(letterFile(u'l'), letterFileBytes({nounWord(QStringLiteral("lily"), QStringLiteral("a flower"))}));
    const auto lwords = [this] { return fileBytes(letterFile(u'l')); };
    const auto headwords = [&] {
        QStringList out;
        const QByteArray file = lwords();
        for (int n = 1; n * DictWordRecord::kLength <= file.size(); ++n)
            out << QString::fromLatin1(rowBytes(recordOf(file, n), 1).trimmed());
        return out;
    };
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    OtherCopy other(*context);
    QString otherMakes;  // made by the other copy while our question is up
    dialogs->whileUp = [&]() -> std::shared_ptr<void> {
        if (const QString word = std::exchange(otherMakes, QString()); !word.isEmpty()) other.show(word);
        return nullptr;
    };
    const struct Case {
        const char* word;
        const char* answer;  // to the question that the other copy made it
    } cases[] = {{"lamp", "Yes"}, {"lantern", "No"}, {"lark", "Cancel"}};
    QStringList made{QStringLiteral("lily")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const QString word = QString::fromLatin1(c.word);
        otherMakes = word;
        dialogs->asked.clear();
        willAnswer(QStringLiteral("Yes"));  // the other copy's
        willAnswer(QStringLiteral("Yes"));  // ours
        willAnswer(QString::fromLatin1(c.answer));
        search(word);
        made << word;
        const QStringList asked = dialogs->messages();
        ASSERT_EQ(asked.size(), 3) << asked.join(u'|').toStdString();
        EXPECT_EQ(asked[1], QStringLiteral("Word not found.Do you want to Save?"));
        // Asked as every save over another copy's is, in the one question's words.
        EXPECT_EQ(asked[2], plat::changedQuestion(QStringLiteral("The word ") + word));
        EXPECT_EQ(headwords(), made);
        EXPECT_EQ(getI32(recordOf(lwords(), 1), DictWordRecord::oWordCount), made.size());
        EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("?..."));
    }
    // The word of theirs on show is theirs: a meaning saved goes into its record.
    search(QStringLiteral("lamp"));
    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a light"));
    click(QStringLiteral("Show Parts Of Speech"));
    ASSERT_NE(waitForWindow(QStringLiteral("ABBREVIATIONS")), nullptr);
    click(QStringLiteral("noun"));
    dic = bringToFront(QStringLiteral("E-DICTIONARY"));
    retype(QStringLiteral("Learned Y/N"), QStringLiteral("N"));
    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));
    EXPECT_EQ(headwords(), made);
    EXPECT_EQ(rowBytes(recordOf(lwords(), 2), 4), padded("a light", 200));
}

// A part of speech, a meaning and the Learned mark typed while no word is on show, then a new
// word searched: "Do You Want To Save casa?" Yes searches the word and saves what was typed as
// the new word's; No at "Word not found" keeps the typed text on show, and No at the first
// question lets it go. Never the same question round and round.
TEST_F(LeavingAWordJourney, TextTypedBeforeAWordIsSearchedGoesWithTheWordSearched) {
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    const auto typeTheWord = [&] {
        retype(QStringLiteral("Part of speech"), QStringLiteral("noun"));
        retype(QStringLiteral("Meaning row 1"), QStringLiteral("a house"));
        retype(QStringLiteral("Learned Y/N"), QStringLiteral("N"));
    };
    typeTheWord();
    willAnswer(QStringLiteral("Yes"));  // Do You Want To Save casa?
    willAnswer(QStringLiteral("Yes"));  // Word not found.Do you want to Save?
    search(QStringLiteral("casa"));
    EXPECT_EQ(dialogs->messages(),
              (QStringList{QStringLiteral("Do You Want To Save casa?"), QStringLiteral("Word not found.Do you want to Save?")}));
    EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("casa"));
    EXPECT_EQ(readText(dic, QStringLiteral("Part of speech")), QStringLiteral("noun"));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a house"));
    EXPECT_TRUE(popup->shown.contains(QStringLiteral("     Saved "))) << popup->shown.join(u'|').toStdString();
    const QByteArray casa = recordOf(fileBytes(letterFile(u'c')), 1);
    EXPECT_EQ(rowBytes(casa, 1), padded("casa", 200));
    EXPECT_EQ(rowBytes(casa, 3), padded("noun", 200));
    EXPECT_EQ(rowBytes(casa, 4), padded("a house", 200));
    EXPECT_EQ(casa.mid(DictWordRecord::oYesNo, 1), "N");
    // Saved: leaving asks nothing.
    dialogs->asked.clear();
    search(QStringLiteral("apple"));
    EXPECT_EQ(dialogs->messages(), QStringList());

    // The new word not taken: what was typed stays on show, for the next word searched.
    menu(QStringLiteral("&Menu|&Back"));
    dic = dictionary();
    ASSERT_NE(dic, nullptr);
    typeTheWord();
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Yes"));
    willAnswer(QStringLiteral("No"));
    search(QStringLiteral("casita"));
    EXPECT_EQ(dialogs->messages(),
              (QStringList{QStringLiteral("Do You Want To Save casita?"), QStringLiteral("Word not found.Do you want to Save?")}));
    EXPECT_EQ(readText(dic, QStringLiteral("Part of speech")), QStringLiteral("noun"));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a house"));
    EXPECT_EQ(fileBytes(letterFile(u'c')).size(), DictWordRecord::kLength);  // casa alone

    // No lets it go, and the word searched shows as stored.
    dialogs->asked.clear();
    willAnswer(QStringLiteral("No"));
    search(QStringLiteral("apple"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save apple?")});
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a fruit"));
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
}

// With Auto Save ticked, what is typed before any word is shown goes with the next word searched
// without a question, and is saved with the new word.
TEST_F(LeavingAWordJourney, WithAutoSaveTextTypedBeforeAWordIsSavedWithItUnasked) {
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    click(QStringLiteral("Auto Save"));
    retype(QStringLiteral("Part of speech"), QStringLiteral("noun"));
    retype(QStringLiteral("Learned Y/N"), QStringLiteral("Y"));
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Yes"));  // Word not found.Do you want to Save?
    search(QStringLiteral("casa"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Word not found.Do you want to Save?")});
    EXPECT_EQ(readText(dic, QStringLiteral("Part of speech")), QStringLiteral("noun"));
    const QByteArray casa = recordOf(fileBytes(letterFile(u'c')), 1);
    EXPECT_EQ(rowBytes(casa, 3), padded("noun", 200));
    EXPECT_EQ(casa.mid(DictWordRecord::oYesNo, 1), "Y");
}

// A meaning typed while no word is on show, then a stored word searched: the word shows as
// stored with only the typed meaning over it (its pronunciation, part of speech and media stay),
// and a question naming what changes comes before anything is written: Yes saves it, No shows
// the word as stored, Cancel keeps it on show unsaved. With Auto Save ticked there is no question
// before the search, and still one before the write; the timer writes nothing meanwhile.
TEST_F(LeavingAWordJourney, TextTypedBeforeAStoredWordIsSearchedIsShownOverItAndAskedAbout) {
    DictWordRecord stored = nounWord(QStringLiteral("apple"), QStringLiteral("a fruit"));
    stored.row(2) = QStringLiteral("p01p02") + QStringLiteral("p58").repeated(28);
    const QByteArray before = recordOf(letterFileBytes({stored}), 1);
    const QString question = QStringLiteral("apple is in the dictionary already. What you typed is shown in its boxes, changing Meaning row 1.\r\n"
                                            "Do You Want To Save apple with these changes?");
    const struct {
        const char* name;
        bool autoSave;
        QString answer;  // to the question naming the change
    } cases[] = {{"Yes", false, QStringLiteral("Yes")},
                 {"No", false, QStringLiteral("No")},
                 {"Cancel", false, QStringLiteral("Cancel")},
                 {"Auto Save, Cancel", true, QStringLiteral("Cancel")},
                 {"Auto Save, Yes", true, QStringLiteral("Yes")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(letterFile(u'a'), letterFileBytes({stored}));
        QWidget* dic = dictionary();
        ASSERT_NE(dic, nullptr);
        if (c.autoSave) click(QStringLiteral("Auto Save"));
        retype(QStringLiteral("Meaning row 1"), QStringLiteral("a round fruit"));
        dialogs->asked.clear();
        if (!c.autoSave) willAnswer(QStringLiteral("Yes"));  // Do You Want To Save apple?
        willAnswer(c.answer);
        search(QStringLiteral("apple"));
        QStringList asked{question};
        if (!c.autoSave) asked.prepend(QStringLiteral("Do You Want To Save apple?"));
        EXPECT_EQ(dialogs->messages(), asked);
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
        EXPECT_EQ(readText(dic, QStringLiteral("Part of speech")), QStringLiteral("noun"));
        EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), c.answer == u"No" ? QStringLiteral("a fruit") : QStringLiteral("a round fruit"));
        letTimePass(20);  // Auto Save's tick, had it stayed ticked
        const QByteArray now = apple();
        if (c.answer == u"Yes") {
            EXPECT_EQ(rowBytes(now, 4), padded("a round fruit", 200));
            for (int row : {1, 2, 3, 5, 21}) EXPECT_EQ(rowBytes(now, row), rowBytes(before, row)) << "row " << row;
            EXPECT_EQ(captionBytes(now, 4), captionBytes(before, 4));
            EXPECT_EQ(now.mid(DictWordRecord::oRowFlag, 2 * 20), before.mid(DictWordRecord::oRowFlag, 2 * 20));
        } else {
            EXPECT_EQ(now, before);
        }
        // Leaving asks only while the typed meaning is on show unsaved.
        dialogs->asked.clear();
        if (c.answer == u"Cancel") willAnswer(QStringLiteral("No"));
        menu(QStringLiteral("&Menu|&Back"));
        EXPECT_EQ(dialogs->messages(), c.answer == u"Cancel" ? QStringList{QStringLiteral("Do You Want To Save apple?")} : QStringList());
        EXPECT_FALSE(windowShowing(QStringLiteral("E-DICTIONARY")));
    }
}

// A new word reached with text typed before its search is stored byte for byte as the usual
// route stores it (the word searched and made first, then typed and saved), and its save asks
// for the part of speech just as that route's does.
TEST_F(LeavingAWordJourney, ANewWordTypedBeforeItsSearchIsStoredAsTheUsualRouteStoresIt) {
    const QString refusal = QStringLiteral("Select Part of speech: casa is not saved");
    for (const bool pick : {true, false}) {
        SCOPED_TRACE(pick ? "part of speech picked" : "a meaning only");
        const auto typeTheWord = [&] {
            retype(QStringLiteral("Meaning row 1"), QStringLiteral("a house"));
            if (pick) {
                click(QStringLiteral("Show Parts Of Speech"));
                ASSERT_NE(waitForWindow(QStringLiteral("ABBREVIATIONS")), nullptr);
                click(QStringLiteral("noun"));
                ASSERT_NE(bringToFront(QStringLiteral("E-DICTIONARY")), nullptr);
            }
            retype(QStringLiteral("Learned Y/N"), QStringLiteral("Y"));
        };
        // The usual route: searched and made, then typed and saved.
        QFile::remove(host(letterFile(u'c')));
        QWidget* dic = dictionary();
        ASSERT_NE(dic, nullptr);
        willAnswer(QStringLiteral("Yes"));  // Word not found.Do you want to Save?
        search(QStringLiteral("casa"));
        typeTheWord();
        dialogs->asked.clear();
        menu(QStringLiteral("&Menu|&Save"));
        EXPECT_EQ(dialogs->messages(), pick ? QStringList() : QStringList{refusal});
        const QByteArray usual = fileBytes(letterFile(u'c'));
        ASSERT_EQ(usual.size(), DictWordRecord::kLength);
        if (!pick) willAnswer(QStringLiteral("No"));  // Do You Want To Save casa?
        menu(QStringLiteral("&Menu|&Back"));
        ASSERT_FALSE(windowShowing(QStringLiteral("E-DICTIONARY")));

        // Typed first (the part of speech asks for the word in the word box), then searched.
        QFile::remove(host(letterFile(u'c')));
        dic = dictionary();
        ASSERT_NE(dic, nullptr);
        retype(QStringLiteral("Headword"), QStringLiteral("casa"));
        typeTheWord();
        dialogs->asked.clear();
        if (!pick) willAnswer(QStringLiteral("Yes"));  // Do You Want To Save casa? (the pick ticked Auto Save)
        willAnswer(QStringLiteral("Yes"));             // Word not found.Do you want to Save?
        click(QStringLiteral("Search"));
        QStringList asked{QStringLiteral("Word not found.Do you want to Save?")};
        if (!pick) asked = QStringList{QStringLiteral("Do You Want To Save casa?"), asked[0], refusal};
        EXPECT_EQ(dialogs->messages(), asked);
        EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a house"));
        EXPECT_EQ(fileBytes(letterFile(u'c')), usual);
        if (!pick) willAnswer(QStringLiteral("No"));
        menu(QStringLiteral("&Menu|&Back"));
    }
}

// Save with another word typed in the word box than the word on show names both and asks: Yes
// saves the word on show into its own record and shows its headword again; No writes nothing and
// leaves the box and the edit as they are.
TEST_F(LeavingAWordJourney, SaveWithAnotherWordTypedAsksAboutTheWordOnShow) {
    const auto banana = [this] { return recordOf(fileBytes(letterFile(u'b')), 1); };
    for (const QString& answer : {QStringLiteral("Yes"), QStringLiteral("No")}) {
        SCOPED_TRACE(answer.toStdString());
        QWidget* dic = dictionary();
        ASSERT_NE(dic, nullptr);
        search(QStringLiteral("banana"));
        const QByteArray appleBefore = apple(), bananaBefore = banana();
        retype(QStringLiteral("Meaning row 1"), QStringLiteral("a yellow fruit"));
        retype(QStringLiteral("Headword"), QStringLiteral("apple"));
        dialogs->asked.clear();
        popup->shown.clear();
        willAnswer(answer);
        menu(QStringLiteral("&Menu|&Save"));
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("The word on show is banana, not apple.\r\nDo You Want To Save banana?")});
        EXPECT_EQ(apple(), appleBefore);
        EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a yellow fruit"));
        if (answer == u"Yes") {
            EXPECT_EQ(rowBytes(banana(), 4), padded("a yellow fruit", 200));
            EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("banana"));
            EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
        } else {
            EXPECT_EQ(banana(), bananaBefore);
            EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("apple"));
            EXPECT_TRUE(popup->shown.isEmpty());
            willAnswer(QStringLiteral("No"));  // Do You Want To Save banana?
        }
        menu(QStringLiteral("&Menu|&Back"));
        EXPECT_FALSE(windowShowing(QStringLiteral("E-DICTIONARY")));
    }
}

// A viewer minimised takes its opener along, as a window manager does; HOME's DICTIONARY button
// then brings E-DICTIONARY back with the viewer over it, and the keys go to the viewer on top.
TEST_F(DictionaryJourney, HomesButtonBringsBackAMinimisedDictionaryWithItsViewerInFront) {
    makeDirs(QStringLiteral("C:\\quenbar\\3Pictures\\Dictionary\\English\\awords"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(host(QStringLiteral("C:\\quenbar\\3Pictures\\Dictionary\\English\\awords\\apple.jpg")), "JPG"));
    QWidget* dic = withNewWord(QStringLiteral("apple"));
    ASSERT_NE(dic, nullptr);
    click(QStringLiteral("Show Media"));
    click(QStringLiteral("Open picture, row 23"));
    QWidget* pictures = waitForWindow(QStringLiteral("PICTURES"));
    ASSERT_NE(pictures, nullptr);
    pictures->window()->showMinimized();
    dic->window()->showMinimized();
    processEvents();
    bringToFront(QStringLiteral("HOME"));
    click(QStringLiteral("DICTIONARY"));
    processEvents();
    EXPECT_FALSE(dic->window()->isMinimized());
    EXPECT_FALSE(pictures->window()->isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(pictures->window(), 1000));
    const QWidget* keys = QApplication::activeWindow();
    EXPECT_EQ(keys, pictures->window()) << "the keys are in " << (keys ? keys->windowTitle().toStdString() : "none");
}

// A meaning a dictation or switch-access tool puts into its row through the accessibility bus is
// the user's edit: Save stores it, and the row keeps showing it.
TEST_F(LeavingAWordJourney, AMeaningPutInByAnAssistiveToolIsSavedAsTyped) {
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    search(QStringLiteral("apple"));
    click(QStringLiteral("Meaning row 1"));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->editableTextInterface(), nullptr);
    box->editableTextInterface()->replaceText(0, box->textInterface()->characterCount(), QStringLiteral("a red fruit"));
    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_EQ(rowBytes(apple(), 4), padded("a red fruit", 200));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a red fruit"));
}

// Print > Form with the program's own printer: its print dialog is a box of the dialog seam,
// answered as the user answers it. Cancel prints nothing; a PDF file chosen there is printed.
TEST_F(DictionaryJourney, PrintFormAsksThePrintDialogAndPrintsWhatItChose) {
    PrinterScope scope(std::make_shared<plat::DialogPrinter>());
    QWidget* dic = withNewWord(QStringLiteral("apple"));
    ASSERT_NE(dic, nullptr);
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString file = out.filePath(QStringLiteral("form.pdf"));
    const auto printDialogs = [this] {
        int n = 0;
        for (const AskedBox& b : dialogs->asked) n += b.kind == AskedBox::Print;
        return n;
    };
    willAnswer(QStringLiteral("Yes"));  // "Is Printer Ready?"
    dialogs->print([](QPrinter&) { return false; });
    menu(QStringLiteral("&Print|&Form"));
    EXPECT_EQ(printDialogs(), 1);
    EXPECT_FALSE(QFileInfo::exists(file));

    willAnswer(QStringLiteral("Yes"));
    dialogs->print(choosePdfFile(file));
    menu(QStringLiteral("&Print|&Form"));
    EXPECT_EQ(printDialogs(), 2);
    EXPECT_GT(QFileInfo(file).size(), 0);
}

// A letter file whose count is one below the words it holds (a word whose add was cut off after
// it was written, or a count set back) or one past them (an add cut off after raising it), for a
// Search by Enter or by the button: the Search says so and offers the count once for the file as
// it stands; No keeps every byte and no word is written over; Yes counts the words held, and the
// next new word goes after them.
TEST_F(LeavingAWordJourney, ASearchOffersToCountTheWordsHeldAndNoNewWordGoesOverOne) {
    struct Row {
        const char* name;
        int stated;  // the count record 1 says, over 2 words held
        bool byEnter;
    };
    const Row rows[] = {{"one below, Enter", 1, true}, {"one below, button", 1, false},
                        {"one past, Enter", 3, true},  {"one past, button", 3, false}};
    // Each letter's words: held, held past the count, and a new one.
    struct Letter {
        QChar letter;
        QString held, past, other;
    };
    const Letter declined[] = {{u'c', "cherry", "cherrypie", "coconut"}, {u'd', "date", "datepie", "damson"}};
    const Letter accepted[] = {{u'e', "elder", "elderberry", "endive"}, {u'f', "fig", "figroll", "fennel"}};
    QWidget* dic = dictionary();
    ASSERT_NE(dic, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto searchFor = [&](const QString& word) {
            retype(QStringLiteral("Headword"), word);
            if (row.byEnter) press(Qt::Key_Return);
            else click(QStringLiteral("Search"));
        };
        const auto withCount = [&](const Letter& l) {
            QByteArray bytes = letterFileBytes({nounWord(l.held, QStringLiteral("a fruit")), nounWord(l.past, QStringLiteral("a pudding"))});
            putI32(bytes, DictWordRecord::oWordCount, row.stated);
            writeFile(letterFile(l.letter), bytes);
            return bytes;
        };
        const auto said = [&](const Letter& l, const QString& box) {
            EXPECT_TRUE(box.contains(QStringLiteral("%1words.dat").arg(l.letter))) << box.toStdString();
            if (row.stated == 1) EXPECT_TRUE(box.contains(QStringLiteral("record 2, \"%1\"").arg(l.past))) << box.toStdString();
            else EXPECT_TRUE(box.contains(QStringLiteral("one add did not finish"))) << box.toStdString();
            EXPECT_TRUE(box.endsWith(QStringLiteral("Set its count to 2 now?"))) << box.toStdString();
        };

        // Said and offered on the first Search; No writes nothing, and is not asked again while
        // the file stands as it was.
        const Letter& no = declined[row.byEnter ? 0 : 1];
        const QByteArray before = withCount(no);
        dialogs->asked.clear();
        willAnswer(QStringLiteral("No"));
        searchFor(no.held);
        ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
        said(no, dialogs->messages()[0]);
        EXPECT_EQ(fileBytes(letterFile(no.letter)), before);
        EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a fruit"));
        dialogs->asked.clear();
        searchFor(no.held);
        EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
        // A new word is never written over the word past the count.
        dialogs->asked.clear();
        willAnswer(QStringLiteral("Yes"));
        searchFor(no.other);
        const QStringList boxes = dialogs->messages();
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_EQ(boxes[0], QStringLiteral("Word not found.Do you want to Save?"));
        QByteArray now = fileBytes(letterFile(no.letter));
        if (row.stated == 1) {
            ASSERT_EQ(boxes.size(), 2) << boxes.join(u'|').toStdString();
            EXPECT_TRUE(boxes[1].contains(QStringLiteral("holds a word past its count, in record 2"))) << boxes[1].toStdString();
            EXPECT_EQ(now, before);
        } else {  // the add left unfinished is counted by this one
            EXPECT_EQ(now.left(before.size()).mid(DictWordRecord::kLength), before.mid(DictWordRecord::kLength));
            EXPECT_EQ(getI32(now, DictWordRecord::oWordCount), 3);
            EXPECT_EQ(rowBytes(recordOf(now, 3), 1), padded(no.other.toLatin1(), 200));
        }

        // Yes counts the words held, under the lock; the next new word goes after them.
        const Letter& yes = accepted[row.byEnter ? 0 : 1];
        const QByteArray held = withCount(yes);
        dialogs->asked.clear();
        willAnswer(QStringLiteral("Yes"));
        searchFor(yes.past);
        ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
        said(yes, dialogs->messages()[0]);
        now = fileBytes(letterFile(yes.letter));
        EXPECT_EQ(getI32(now, DictWordRecord::oWordCount), 2);
        EXPECT_EQ(now.mid(DictWordRecord::kLength), held.mid(DictWordRecord::kLength));
        EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a pudding"));
        EXPECT_EQ(readText(dic, QStringLiteral("Total Words")), QStringLiteral("2"));
        dialogs->asked.clear();
        willAnswer(QStringLiteral("Yes"));
        searchFor(yes.other);
        now = fileBytes(letterFile(yes.letter));
        ASSERT_EQ(now.size(), 3 * DictWordRecord::kLength) << dialogs->messages().join(u'|').toStdString();
        EXPECT_EQ(getI32(now, DictWordRecord::oWordCount), 3);
        EXPECT_EQ(now.mid(DictWordRecord::kLength, DictWordRecord::kLength), held.mid(DictWordRecord::kLength));
        EXPECT_EQ(rowBytes(recordOf(now, 3), 1), padded(yes.other.toLatin1(), 200));
    }
}

// EXPLORER and TOTAL WORDS opened from E-DICTIONARY stand over it, as its other windows do: a click
// into E-DICTIONARY leaves them in view, and they go when E-DICTIONARY is closed.
TEST_F(DictionaryJourney, ExplorerAndTotalWordsStandOverTheDictionaryAndGoWithIt) {
    for (const char* title : {"EXPLORER", "TOTAL WORDS IN THE DICTIONARY"}) {
        QWidget* dic = openDictionary();
        ASSERT_NE(dic, nullptr);
        menu(QLatin1String(title) == u"EXPLORER" ? QStringLiteral("&Explorer") : QStringLiteral("&Alphabet|&Count Words"));
        QWidget* w = waitForWindow(QLatin1String(title));
        ASSERT_NE(w, nullptr) << title;
        const QWindow* over = w->window()->windowHandle() ? w->window()->windowHandle()->transientParent() : nullptr;
        EXPECT_EQ(over, dic->window()->windowHandle()) << title << " is not kept over E-DICTIONARY";
        closeFromTitleBar(dic);
        EXPECT_FALSE(windowShowing(QStringLiteral("E-DICTIONARY")));
        EXPECT_FALSE(windowShowing(QLatin1String(title))) << title << " stays after E-DICTIONARY";
    }
}
