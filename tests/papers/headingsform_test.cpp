#include "writtencount.h"
#include "menusupport.h"
#include "papers/f0901hdr.h"
#include "papers/headingfiles.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/vbtext.h"

#include <QTest>

#include <gtest/gtest.h>

class HeadingsFormTest : public MenuTest {
protected:
    // The menu with its class chosen, and the headings form opened from code box `column`.
    f0901hdr* openFor(int column) {
        menu = open();
        pick(menu, menu->cmbclass1, class6());
        menu->txtord_Click(column);
        return plat::Forms::find<f0901hdr>();
    }
    void chooseLine(f0901hdr* h, int list, const QString& line) {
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
    chooseLine(h, 1, QStringLiteral("#New"));
    h->txtacode->setText(QStringLiteral("Riddles"));
    h->txthdg->setPlainText(QStringLiteral("Solve these."));
    h->mnuhdr_Click(1);
    const QString line = QStringLiteral("Riddles") + QString(18, u' ') + QStringLiteral("53");
    EXPECT_GE(h->cmb1[1]->findText(line), 0);
    EXPECT_EQ(h->txtcmbno->text(), QStringLiteral("53"));
    EXPECT_EQ(h->headingNumber(), 53);
    EXPECT_EQ(h->txthdg->toPlainText(), QStringLiteral("Solve these."));
    EXPECT_EQ(writtenCount(HeadingRecord::decode(record(englishFile(), HeadingRecord::kLength, 1)), HeadingRecord::oCount, 4), 53);

    h->mnusort_Click(2);
    EXPECT_TRUE(h->mnusort[2]->isChecked());
    EXPECT_GE(h->cmb1[1]->findText(QStringLiteral("53. Riddles")), 0);
    EXPECT_EQ(h->txtacode->text(), QStringLiteral("Riddles   "));  // the editor keeps its heading
}

TEST_F(HeadingsFormTest, AFailedReadLeavesNothingToSaveAndLongNumbersOpenWhole) {
    f0901hdr* h = openFor(1);
    chooseLine(h, 1, QStringLiteral("Glossary    1"));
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
            HeadingRecord r = HeadingRecord::decode(f.read(2));
            r.HeadingNo = n;
            r.HeadingCode = QStringLiteral("Code%1").arg(n).leftJustified(10);
            ASSERT_TRUE(f.write(plat::Unshown::Afresh, n, r.encode()));
        }
        HeadingRecord first = HeadingRecord::decode(f.read(1));
        first.Count = 100;
        ASSERT_TRUE(f.write(plat::Unshown::Afresh, 1, first.encode()));
    }
    h->mnusort_Click(2);
    chooseLine(h, 1, QStringLiteral("100. Code100"));
    EXPECT_EQ(h->txtcmbno->text(), QStringLiteral("100"));
    EXPECT_EQ(h->txtacode->text(), QStringLiteral("Code100   "));
}

// Another copy saves heading 1 while this window shows it: a field only they changed is kept
// and shown without a question; only a field both changed is asked about, by name.
TEST_F(HeadingsFormTest, AnotherCopysSaveOfTheShownHeadingIsComparedFieldByField) {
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
        QFile::remove(host(englishFile()));
        f0901hdr* h = openFor(1);
        QComboBox* list = h->cmb1[1];
        int first = -1;
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).endsWith(QStringLiteral(" 1"))) first = i;
        ASSERT_GE(first, 0);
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
        if (c.answer) dialogs->answer(c.answer);
        h->mnuhdr[1]->trigger();
        const QStringList boxes = dialogs->messages();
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
