/*
 * Drives the question headings form opened from a column box of the menu: a heading is chosen,
 * copied, added, sorted and saved. openFor sets the shared `menu` and returns the form, then the
 * tests compare its widgets and the recorded dialogs with the bytes of the list files. A class has
 * to be picked before the form opens, and a line chosen before a save has anything to work on.
 * Later tests change the list files behind the form, as another running copy or a damaged disk
 * would.
 */
#include "writtencount.h"
#include "menusupport.h"
#include "papers/f0901hdr.h"
#include "papers/headingfiles.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "widgettools.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

class HeadingsFormTest : public MenuTest {
protected:
    // The menu with its class chosen, and the headings form opened from code box `column`.
    f0901hdr* openFor(int column) {
        menu = open();
        // The class comes before the click: with none chosen the menu answers "Enter Class" and
        // opens no form.
        pick(menu, menu->cmbclass1, class6());
        menu->txtord_Click(column);
        return plat::Forms::find<f0901hdr>();
    }
    void chooseLine(f0901hdr* h, int list, const QString& line) {
        // findText compares the whole line with its blanks and case, so other spacing gives -1.
        // The assertion then leaves just this helper, and the calling test runs on.
        const int i = h->cmb1[size_t(list)]->findText(line);
        ASSERT_GE(i, 0) << qPrintable(line);
        h->choose(h->cmb1[size_t(list)], i);
    }
    static QString englishFile() { return QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\qahdgs\\enghdgs1.dat"); }
    f0904mnu* menu = nullptr;
};

TEST_F(HeadingsFormTest, ADefaultHeadingIsCopiedOntoTheColumn) {
    f0901hdr* h = openFor(3);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("HEADINGS OF THE QUESTIONS"));
    EXPECT_EQ(h->column(), 3);
    EXPECT_EQ(h->classFolder(), QStringLiteral("c01"));
    // Boxes 1 to 7 are the heading lists; 0 holds fonts and 8 holds codes. The 53 lines are #New
    // at index 0 and 52 default headings.
    for (int list = 1; list <= 7; ++list) {
        EXPECT_EQ(h->cmb1[size_t(list)]->count(), 53) << list;
        EXPECT_EQ(h->cmb1[size_t(list)]->itemText(0), QStringLiteral("#New"));
    }
    EXPECT_EQ(h->cmb1[8]->count(), 47);  // no codes file: the built-in codes
    EXPECT_EQ(h->cmb1[0]->count(), 2);  // the font seam's
    EXPECT_EQ(h->cmbfsize->itemText(4), QStringLiteral("12"));
    EXPECT_TRUE(h->mnusort[1]->isChecked());

    chooseLine(h, 1, QStringLiteral("Glossary    1"));
    EXPECT_EQ(h->txtacode->text(), QStringLiteral("Glossary  "));
    EXPECT_EQ(h->txthdg->toPlainText(), QStringLiteral("Complete The following."));
    EXPECT_EQ(h->txtcmbno->text(), QStringLiteral("1"));
    EXPECT_EQ(h->headingList(), 1);
    // OK puts the code in the column box and in its label's tool tip, the text in the box's own
    // tool tip, and unloads the form, so nothing below reads h.
    h->chkok->click();
    processEvents();
    EXPECT_FALSE(plat::Forms::isLoaded<f0901hdr>());
    EXPECT_EQ(menu->txtord[3]->text(), QStringLiteral("Glossary  "));
    EXPECT_EQ(menu->txtord[3]->toolTip(), QStringLiteral("Complete The following."));
    EXPECT_EQ(menu->lbl[3]->toolTip(), QStringLiteral("Glossary  "));
}

TEST_F(HeadingsFormTest, WithoutAClassOrAColumnNothingIsOpenedOrCopied) {
    f0904mnu* f = open();
    f->txtord_Click(2);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Enter Class")});
    EXPECT_FALSE(plat::Forms::isLoaded<f0901hdr>());

    f0901hdr* h = openFor(0);
    chooseLine(h, 1, QStringLiteral("#New"));
    EXPECT_EQ(h->txtacode->text(), QStringLiteral("Enter Heading Code..."));
    EXPECT_EQ(h->txtcmbno->text(), QStringLiteral("#New"));
    EXPECT_EQ(h->txthdg->font().pointSize(), 12);
    h->chkok->click();
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Select Question Heading"));
    EXPECT_EQ(menu->txtord[1]->text(), QStringLiteral("AV"));
}

TEST_F(HeadingsFormTest, ANewHeadingIsSavedListedAndReadBack) {
    f0901hdr* h = openFor(1);
    h->mnuhdr_Click(1);
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Enter Heading"));
    // #New is picked before the fields are filled, because choosing it puts the placeholder code
    // into the editor and would overwrite "Riddles".
    chooseLine(h, 1, QStringLiteral("#New"));
    h->txtacode->setText(QStringLiteral("Riddles"));
    h->txthdg->setPlainText(QStringLiteral("Solve these."));
    h->mnuhdr_Click(1);
    const QString line = QStringLiteral("Riddles") + QString(18, u' ') + QStringLiteral("53");
    EXPECT_GE(h->cmb1[1]->findText(line), 0);
    EXPECT_EQ(h->txtcmbno->text(), QStringLiteral("53"));
    EXPECT_EQ(h->headingNumber(), 53);
    EXPECT_EQ(h->txthdg->toPlainText(), QStringLiteral("Solve these."));
    // Record 1 carries the count for the whole list, so adding heading 53 has to raise the 52
    // there too.
    EXPECT_EQ(writtenCount(HeadingRecord::decode(record(englishFile(), HeadingRecord::kLength, 1)), HeadingRecord::oCount, 4), 53);

    h->mnusort_Click(2);
    EXPECT_TRUE(h->mnusort[2]->isChecked());
    EXPECT_GE(h->cmb1[1]->findText(QStringLiteral("53. Riddles")), 0);
    EXPECT_EQ(h->txtacode->text(), QStringLiteral("Riddles   "));  // the editor keeps its heading
}

TEST_F(HeadingsFormTest, AFailedReadLeavesNothingToSaveAndLongNumbersOpenWhole) {
    f0901hdr* h = openFor(1);
    chooseLine(h, 1, QStringLiteral("Glossary    1"));
    // This line has no record behind it: the file stops at 52, so reading heading 99 fails. List
    // and number must drop to 0, for if Glossary's 1 stayed, the save below could write over
    // heading 1.
    h->cmb1[1]->addItem(QStringLiteral("Ghost    99"));
    chooseLine(h, 1, QStringLiteral("Ghost    99"));
    EXPECT_EQ(h->headingList(), 0);
    EXPECT_EQ(h->headingNumber(), 0);
    const QByteArray before = fileBytes(englishFile());
    h->mnuhdr_Click(1);
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Enter Heading"));
    EXPECT_EQ(fileBytes(englishFile()), before);

    // Headings up to 100 in the English list.
    {
        plat::RecordFile f;
        ASSERT_TRUE(f.open(englishFile(), HeadingRecord::kLength) && f.lock());
        for (int n = 53; n <= 100; ++n) {
            // Record 2 serves as the pattern, so fields not set here keep a real heading's values.
            // The loop adds 48 records, 53 to 100.
            HeadingRecord r = HeadingRecord::decode(f.read(2));
            r.HeadingNo = n;
            r.HeadingCode = QStringLiteral("Code%1").arg(n).leftJustified(10);
            ASSERT_TRUE(f.write(plat::Unshown::Afresh, n, r.encode()));
        }
        // The count is raised to match the records just added; a header claiming more than the
        // file holds counts as damage.
        HeadingRecord first = HeadingRecord::decode(f.read(1));
        first.Count = 100;
        ASSERT_TRUE(f.write(plat::Unshown::Afresh, 1, first.encode()));
    }
    h->mnusort_Click(2);
    // All three digits before the point have to be read as the number, not two of them such as 10
    // or 00.
    chooseLine(h, 1, QStringLiteral("100. Code100"));
    EXPECT_EQ(h->txtcmbno->text(), QStringLiteral("100"));
    EXPECT_EQ(h->txtacode->text(), QStringLiteral("Code100   "));
}

// Another copy saves heading 1 while this window shows it: a field only they changed is kept
// and shown without a question; only a field both changed is asked about, by name.
TEST_F(HeadingsFormTest, AnotherCopysSaveOfTheShownHeadingIsComparedFieldByField) {
    // Yes keeps what the other copy stored, No writes ours over it. Where both changed the code,
    // nobody touched the text, so theirText is false.
    const struct {
        const char* name;
        bool theirCode;  // they change the code (as we do), else the text
        int16_t answer;  // 0: nothing asked
        const char* code;  // the code stored after our save
        bool theirText;    // their text stored after it
    } cases[] = {{"their text, our code", false, 0, "Mine", true},
                 {"both the code, Yes", true, plat::vbYes, "Theirs", false},
                 {"both the code, No", true, plat::vbNo, "Mine", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the "Mine" or "Theirs" of the case before would still stand in heading 1;
        // opening the form makes the default list again.
        QFile::remove(host(englishFile()));
        f0901hdr* h = openFor(1);
        QComboBox* list = h->cmb1[1];
        int first = -1;
        // The blank before the 1 matters: without it 11, 21, 31, 41 and 51 would match too, and as
        // the loop runs to its end the last match would win.
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).endsWith(QStringLiteral(" 1"))) first = i;
        ASSERT_GE(first, 0);
        // The form reads heading 1 before the other copy saves, so it still shows the older state
        // when our save meets their change.
        h->choose(list, first);
        ASSERT_EQ(h->headingNumber(), 1);
        // The other copy's save of heading 1.
        {
            plat::RecordFile f;
            ASSERT_TRUE(f.open(englishFile(), HeadingRecord::kLength) && f.lock());
            QByteArray b;
            ASSERT_TRUE(f.read(1, b));
            HeadingRecord r = HeadingRecord::decode(b);
            if (c.theirCode) r.HeadingCode = QStringLiteral("Theirs");
            else r.HeadingText = QStringLiteral("Their text.");
            ASSERT_TRUE(f.write(plat::Unshown::Afresh, 1, r.encode()));
        }
        h->txtacode->setFocus();
        h->txtacode->selectAll();
        QTest::keyClicks(h->txtacode, QStringLiteral("Mine"));
        dialogs->asked.clear();
        // The answer is queued first because the question comes up inside trigger().
        if (c.answer) dialogs->answer(c.answer);
        h->mnuhdr[1]->trigger();
        const QStringList boxes = dialogs->messages();
        // Cutting the start off a question built without a name leaves the ending that named
        // questions share, so boxes can be counted whatever field they name.
        const QString tail = plat::changedQuestion(QString()).mid(4);
        EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(), [&](const QString& b) { return b.endsWith(tail); }), c.answer ? 1 : 0)
            << boxes.join(u'|').toStdString();
        if (c.answer) {
            EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("The code of heading 1 was changed"))) << boxes.last().toStdString();
        }
        const HeadingRecord stored = HeadingRecord::decode(record(englishFile(), HeadingRecord::kLength, 1));
        EXPECT_EQ(plat::trimBlanks(stored.HeadingCode), QString::fromLatin1(c.code));
        EXPECT_EQ(plat::trimBlanks(stored.HeadingText) == QStringLiteral("Their text."), c.theirText);
        // The window shows the heading as the file holds it.
        EXPECT_EQ(plat::trimBlanks(h->txtacode->text()), QString::fromLatin1(c.code));
        EXPECT_EQ(plat::trimBlanks(h->txthdg->toPlainText()), plat::trimBlanks(stored.HeadingText));
        plat::Forms::unload(h);
        plat::Forms::unload(menu);
    }
}

// A class whose Maths list is zeroed, whose Science list counts 200000 headings and whose Social
// list is cut inside its heading 52: opening HEADINGS says each damage once with its cause and
// the way on, fills every list with what can be read (the sound ones whole), and sorting again
// says nothing again. A heading the user saves into Social writes that list anew after a Yes.
TEST_F(HeadingsFormTest, ADamagedListNeverEmptiesTheOthers) {
    const QString lists = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\qahdgs\\");
    const QString maths = lists + QStringLiteral("mathdgs1.dat"), science = lists + QStringLiteral("scihdgs1.dat"),
                  social = lists + QStringLiteral("sochdgs1.dat");
    menu = open();
    pick(menu, menu->cmbclass1, class6());
    const auto clickPo1 = [&] {
        QTest::mouseClick(menu->txtord[1], Qt::LeftButton, {}, clickedAt(menu->txtord[1]));
        return plat::Forms::find<f0901hdr>();
    };
    f0901hdr* h = clickPo1();
    ASSERT_TRUE(h);  // the first opening makes the seven lists
    // The form is closed while the files are altered, so that the next click has to read them
    // afresh.
    ASSERT_TRUE(plat::Forms::unload(h));
    // The size is right, 52 records of 600 bytes, so the damage shows only in record 1 lacking its
    // own number. No heading can be read from it.
    writeFile(maths, QByteArray(52 * 600, '\0'));
    QByteArray huge = fileBytes(science);
    // The count is the first four bytes of record 1. The 52 records stay intact, so they can still
    // be listed in full.
    plat::putI32(huge, 0, 200000);
    writeFile(science, huge);
    // That is 30607 bytes: 51 whole records and seven bytes of the 52nd.
    writeFile(social, fileBytes(social).left(51 * 600 + 7));
    // My Titles' file gone and a folder in its place: the list can't be made.
    const QString titles = lists + QStringLiteral("hinhdgs1.dat");
    QFile::remove(host(titles));
    makeDirs(titles);
    const QMap<QString, QByteArray> damaged = {{maths, fileBytes(maths)}, {science, huge}, {social, fileBytes(social)}};

    dialogs->asked.clear();
    popup->shown.clear();
    h = clickPo1();
    ASSERT_TRUE(h);
    QStringList said = dialogs->messages();
    // Three boxes for the damaged files and one for My Titles.
    ASSERT_EQ(said.size(), 4) << said.join(u'|').toStdString();
    // The list that could not be made is named once all were listed, its cause in the pop-up.
    EXPECT_EQ(said.last(), QStringLiteral("Error:Headings: My Titles could not be listed"));
    ASSERT_EQ(popup->shown.size(), 1) << popup->shown.join(u'|').toStdString();
    EXPECT_TRUE(popup->shown.first().startsWith(QStringLiteral("HeadingNotResponding: %1 could not be made: ").arg(titles)))
        << popup->shown.first().toStdString();
    for (const auto& [file, cause] : {std::pair{maths, QStringLiteral("does not hold its own number in record 1")},
                                      std::pair{science, QStringLiteral("holds 52 records, its header says 200000")},
                                      std::pair{social, QStringLiteral("ends inside record 52")}}) {
        // The two-argument arg() fills both places of %1 with the file in one pass.
        const QString box = QStringLiteral("Damaged: %1 %2.\r\nThe headings that can be read are listed. Saving a heading into "
                                           "the list writes it anew and keeps the damaged file as %1.damaged.")
                                .arg(file, cause);
        EXPECT_TRUE(said.contains(box)) << box.toStdString() << "\nsaid: " << said.join(u'|').toStdString();
    }
    const auto counts = [&] {
        QList<int> n;
        for (int list = 1; list <= 7; ++list) n << h->cmb1[size_t(list)]->count();
        return n;
    };
    // English, My Titles (none), Regional, Maths (only #New), Science, Social (51 and #New), Other Subs.
    const QList<int> filled{53, 0, 53, 1, 53, 52, 53};
    EXPECT_EQ(counts(), filled);
    EXPECT_GE(h->cmb1[7]->findText(QStringLiteral("Videos    52")), 0);
    // Listing must not repair anything: the damaged files keep their bytes until the user agrees
    // to a save.
    for (const auto& [file, bytes] : damaged.asKeyValueRange()) EXPECT_EQ(fileBytes(file), bytes) << file.toStdString();

    // Sorted by number from the Sort menu's keys: the same lists, nothing said again.
    h->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h));
    QTest::keyClick(h, Qt::Key_S, Qt::AltModifier);
    auto* sort = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(sort, nullptr);
    // Down moves from the Sort menu's first entry to its second, and the assertion below stops
    // Return from setting off another one.
    QTest::keyClick(sort, Qt::Key_Down);
    ASSERT_EQ(sort->activeAction(), h->mnusort[2]);
    QTest::keyClick(sort, Qt::Key_Return);
    ASSERT_TRUE(h->mnusort[2]->isChecked());
    EXPECT_EQ(counts(), filled);
    // The two added boxes come from My Titles, which still cannot be listed. Comparing the whole
    // sequence below shows that no "Damaged" box came a second time.
    said << QStringLiteral("Question Headings Not Found") << QStringLiteral("Error:Unable To Sort: My Titles could not be listed");
    EXPECT_GE(h->cmb1[6]->findText(QStringLiteral("51. Pictures")), 0);
    EXPECT_EQ(h->cmb1[6]->findText(QStringLiteral("52. Videos")), -1);
    EXPECT_EQ(dialogs->messages(), said);

    // A new heading typed into Social and saved by File > Save: Yes writes the list anew first.
    ::choose(h->cmb1[6], QStringLiteral("#New"));
    QTest::mouseClick(h->txtacode, Qt::LeftButton, {}, clickedAt(h->txtacode));
    ASSERT_EQ(QApplication::focusWidget(), h->txtacode);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Maps"));
    QTest::mouseClick(h->txthdg->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(QApplication::focusWidget(), h->txthdg);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Mark these places."));
    // Queued before the keys, since the question is asked while the save runs; no answer left over
    // afterwards proves that it was asked.
    dialogs->answer(plat::vbYes);
    QTest::keyClick(h, Qt::Key_F, Qt::AltModifier);
    auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(file, nullptr);
    QTest::keyClick(file, Qt::Key_S);
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
    EXPECT_EQ(fileBytes(social + QStringLiteral(".damaged")), damaged.value(social));
    const QByteArray after = fileBytes(social);
    ASSERT_TRUE(plat::checkHeaderBytes(social, after, kHeadingsHeader).ok());
    EXPECT_EQ(plat::checkHeaderBytes(social, after, kHeadingsHeader).header()->count(), 53);
    // Offset 51 * 600 is record 52, the one that was cut. Its default heading is back, and the
    // user's own follows as record 53.
    EXPECT_EQ(HeadingRecord::decode(after.mid(51 * 600, 600)).HeadingCode, QStringLiteral("Videos    "));  // made anew
    EXPECT_EQ(plat::trimBlanks(HeadingRecord::decode(after.mid(52 * 600, 600)).HeadingText), QStringLiteral("Mark these places."));
    EXPECT_EQ(h->txtcmbno->text(), QStringLiteral("53"));
    EXPECT_GE(h->cmb1[6]->findText(QStringLiteral("53. Maps")), 0);
    // Saving into Social rewrites that list alone; Maths and Science stay damaged until something
    // is saved into them.
    EXPECT_EQ(fileBytes(maths), damaged.value(maths));
    EXPECT_EQ(fileBytes(science), huge);
}
