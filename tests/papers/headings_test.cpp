#include "writtencount.h"
#include "papers/headingfiles.h"
#include "papersupport.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/shownrecord.h"
#include "platform/vbtext.h"
#include "suite/mcodes.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {
class FakeHeadingsForm : public HeadingsView {
public:
    QString classFolder() const override { return folder; }
    void addHeading(int list, const QString& item) override { lists[list] << item; }
    QString headingCode() const override { return code; }
    QString headingText() const override { return text; }
    QString headingFontName() const override { return fontName; }
    double headingFontSize() const override { return fontSize; }

    QString folder = QStringLiteral(" c01 ");
    QMap<int, QStringList> lists;
    QString code, text, fontName = QStringLiteral("Arial");
    double fontSize = 13.5;
};
} // namespace

class HeadingsTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\cls"));
    }
    static QString folder() { return QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\qahdgs\\"); }
    FakeHeadingsForm form;
};

TEST_F(HeadingsTest, ANewClassListsTheSameFiftyTwoHeadingsInSevenLists) {
    const char* files[] = {"enghdgs1.dat", "hinhdgs1.dat", "reghdgs1.dat", "mathdgs1.dat", "scihdgs1.dat", "sochdgs1.dat",
                           "othhdgs1.dat"};
    QByteArray first;
    for (int list = 1; list <= 7; ++list) {
        ASSERT_EQ(ListHeadings(form, int16_t(list)), 0);
        const QString path = folder() + QString::fromLatin1(files[list - 1]);
        const QByteArray bytes = fileBytes(path);
        ASSERT_EQ(bytes.size(), 31200) << list;
        const QStringList items = form.lists.value(list);
        ASSERT_EQ(items.size(), 53);
        EXPECT_EQ(items.first(), QStringLiteral("Glossary    1"));
        EXPECT_EQ(items[1], QStringLiteral("Comprehens    2"));
        EXPECT_EQ(items[33], QStringLiteral("New    34"));
        EXPECT_EQ(items[51], QStringLiteral("Videos    52"));
        EXPECT_EQ(items.last(), QStringLiteral("#New"));
        // Only the list number differs from file to file.
        QByteArray same = bytes;
        for (int i = 0; i < 52; ++i) {
            EXPECT_EQ(plat::getI16(bytes, i * 600 + 518), list);
            plat::putI16(same, i * 600 + 518, 0);
        }
        if (list == 1) first = same;
        else EXPECT_EQ(same, first) << list;
    }
    const HeadingRecord h2 = HeadingRecord::decode(record(folder() + QStringLiteral("enghdgs1.dat"), 600, 2));
    EXPECT_EQ(writtenCount(h2, HeadingRecord::oCount, 4), 52);
    EXPECT_EQ(h2.HeadingNo, 2);
    EXPECT_EQ(h2.HeadingCode, QStringLiteral("Comprehens"));
    EXPECT_EQ(plat::trimBlanks(h2.HeadingText), QStringLiteral("Answer The Following Questions."));
    EXPECT_EQ(h2.FontSize, 12);
    EXPECT_EQ(plat::trimBlanks(h2.FontName), QStringLiteral("Times New Roman"));
    EXPECT_EQ(h2.Reserved, QByteArray(48, '\0'));
    const HeadingRecord h34 = HeadingRecord::decode(record(folder() + QStringLiteral("enghdgs1.dat"), 600, 34));
    EXPECT_EQ(plat::trimBlanks(h34.HeadingText), QStringLiteral("Write New Question Heading Here...34"));
    // Lists 8 to 10 are named but never made by the form's lists.
    QString path;
    ASSERT_EQ(HeadingsFilePath(form, 10, path), 0);
    EXPECT_EQ(path, folder() + QStringLiteral("exmhdgs1.dat"));
    EXPECT_FALSE(exists(path));
}

TEST_F(HeadingsTest, ANewHeadingBecomesRecord53AndTheCountFollows) {
    ASSERT_EQ(ListHeadings(form, 1), 0);
    const QString path = folder() + QStringLiteral("enghdgs1.dat");
    form.code = QStringLiteral("  Spelling Bee");
    form.text = QStringLiteral("Spell The Following.   ");
    int32_t number = 0;
    HeadingRecord work;
    ASSERT_EQ(SaveHeading(form, 1, number, work), plat::ShownSave::Saved);
    EXPECT_EQ(number, 53);
    const HeadingRecord one = HeadingRecord::decode(record(path, 600, 1));
    EXPECT_EQ(writtenCount(one, HeadingRecord::oCount, 4), 53);
    EXPECT_EQ(one.HeadingNo, 1);
    EXPECT_EQ(one.HeadingCode, QStringLiteral("Glossary  "));
    const HeadingRecord added = HeadingRecord::decode(record(path, 600, 53));
    EXPECT_EQ(writtenCount(added, HeadingRecord::oCount, 4), 53);
    EXPECT_EQ(added.HeadingNo, 53);
    EXPECT_EQ(added.HeadingCode, QStringLiteral("  Spelling"));  // leading blanks kept, cut at 10
    EXPECT_EQ(added.HeadingText, QStringLiteral("Spell The Following.").leftJustified(500, u' '));
    EXPECT_EQ(added.ListNo, 1);
    EXPECT_EQ(added.FontSize, 14);  // 13.5 to the even neighbour
    EXPECT_EQ(plat::trimBlanks(added.FontName), QStringLiteral("Arial"));
    EXPECT_EQ(fileBytes(path).size(), 53 * 600);

    form.lists.clear();
    ASSERT_EQ(ListHeadingsSorted(form, 1, 2), 0);
    EXPECT_EQ(form.lists[1].size(), 54);
    EXPECT_EQ(form.lists[1][52], QStringLiteral("53. Spelling"));
}

// A new heading in a file whose count it cannot hold, or one cut inside its last heading, is
// refused naming the file, which stays as it was; on a disk too full for the count after the
// heading, the heading is taken back.
TEST_F(HeadingsTest, ANewHeadingGoesInBeforeItsCountAndOnlyWithinWhatTheFileHolds) {
    ASSERT_EQ(ListHeadings(form, 1), 0);
    const QString path = folder() + QStringLiteral("enghdgs1.dat");
    const QByteArray made = fileBytes(path);
    ASSERT_EQ(made.size(), 52 * 600);
    QByteArray pastEnd = made;
    plat::putI32(pastEnd, 0, 2000000);
    form.code = QStringLiteral("Spelling");
    form.text = QStringLiteral("Spell The Following.");
    const struct { const char* name; QByteArray bytes; int64_t free; QString said; } rows[] = {
        {"count past the end", pastEnd, -1, QStringLiteral("Damaged: %1 holds 52 records, its header says 2000000").arg(path)},
        {"cut inside its last heading", made.left(made.size() - 10), -1,
         QStringLiteral("Damaged: %1 ends inside record 52").arg(path)},
        {"room for the heading only", made, 600 + 10, {}},
    };
    // Every box comes once the file's lock is let go: a box under it keeps the file from every
    // copy, this one's next write included.
    bool boxUnderTheLock = false;
    dialogs->whileUp = [&] {
        plat::setLockWait(0);
        plat::FileLock probe;
        boxUnderTheLock = boxUnderTheLock || !probe.lock(plat::hostPath(path));
        plat::setLockWait(-1);
        return std::shared_ptr<void>();
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        writeFile(path, r.bytes);
        const qsizetype boxes = dialogs->messages().size();
        plat::setFreeDiskBytes(r.free);
        int32_t number = 0;
        HeadingRecord work;
        if (!r.said.isEmpty()) dialogs->answer(plat::vbNo);  // not written anew
        EXPECT_EQ(SaveHeading(form, 1, number, work), plat::ShownSave::Failed);
        plat::setFreeDiskBytes(-1);
        if (!r.said.isEmpty()) {
            QStringList told = popup->shown;
            told += dialogs->messages().mid(boxes);
            EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const QString& b) { return b.startsWith(r.said); }))
                << told.join(u'|').toStdString();
        }
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
        EXPECT_EQ(fileBytes(path), r.bytes);
        EXPECT_FALSE(boxUnderTheLock);
    }
    dialogs->whileUp = nullptr;
}

// A damaged list lists every heading its records still hold and says its damage with the way
// on. A heading saved into it asks first: No writes nothing; Yes keeps the damaged file beside it,
// writes the list anew (each heading that can be read as it stands, under its number; one of the
// first 52 that can't, as made at first) and then saves the heading.
TEST_F(HeadingsTest, ADamagedListListsWhatItHoldsAndASaveWritesItAnewAfterAYes) {
    ASSERT_EQ(ListHeadings(form, 4), 0);
    const QString path = folder() + QStringLiteral("mathdgs1.dat");
    // Heading 3 the teacher's own, so that what is kept is told from the defaults.
    QByteArray sound = fileBytes(path);
    {
        HeadingRecord three = HeadingRecord::decode(sound.mid(2 * 600, 600));
        three.HeadingCode = QStringLiteral("Sums");
        three.HeadingText = QStringLiteral("Add these.");
        sound.replace(2 * 600, 600, three.encode());
    }
    const QByteArray zeroed(sound.size(), '\0');
    QByteArray huge = sound;
    plat::putI32(huge, 0, 200000);
    QByteArray strayNumber = sound;  // record 7 holds no heading of its place, and the count is 0
    plat::putI32(strayNumber, 6 * 600 + HeadingRecord::oHeadingNo, 9);
    plat::putI32(strayNumber, 0, 0);
    const struct {
        const char* name;
        QByteArray bytes;
        int listed;            // headings listed
        QList<int> asMade;     // written anew as made at first
        int32_t heading;       // 0: a new heading saved, else this one as shown
    } cases[] = {
        {"zeroed", zeroed, 0, [] { QList<int> all; for (int n = 1; n <= 52; ++n) all << n; return all; }(), 0},
        {"count 200000", huge, 52, {}, 3},
        {"cut inside record 52", sound.left(51 * 600 + 7), 51, {52}, 0},
        {"another number in record 7", strayNumber, 51, {7}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& kept : {path + QStringLiteral(".damaged"), path + QStringLiteral(".damaged2")}) QFile::remove(host(kept));
        writeFile(path, c.bytes);
        const QString damage = plat::checkHeaderBytes(path, c.bytes, kHeadingsHeader).damage();
        ASSERT_FALSE(damage.isEmpty());
        form.lists.clear();
        dialogs->asked.clear();
        ASSERT_EQ(ListHeadings(form, 4), 0);
        const QStringList items = form.lists.value(4);
        EXPECT_EQ(items.size(), c.listed + 1) << items.join(u'|').toStdString();
        EXPECT_EQ(items.last(), QStringLiteral("#New"));
        EXPECT_EQ(items.contains(QStringLiteral("Sums    3")), c.listed > 0);
        EXPECT_EQ(dialogs->messages(), QStringList{damage + QStringLiteral(".\r\nThe headings that can be read are listed. Saving a "
                                                                           "heading into the list writes it anew and keeps the "
                                                                           "damaged file as %1.damaged.").arg(path)});
        HeadingRecord shown;
        plat::ShownRecord asShown = plat::ShownRecord::neverShown(0);
        if (c.heading) {
            ASSERT_EQ(ReadHeading(path, c.heading, shown, &asShown), 0);
        }
        form.code = QStringLiteral("Puzzles");
        form.text = QStringLiteral("Solve these.");

        // No: nothing written, the heading not saved, said with the damage.
        dialogs->asked.clear();
        dialogs->answer(plat::vbNo);
        int32_t number = c.heading;
        HeadingRecord work;
        EXPECT_EQ(SaveHeading(form, 4, number, work, c.heading ? &asShown : nullptr), plat::ShownSave::Failed);
        EXPECT_EQ(fileBytes(path), c.bytes);
        EXPECT_FALSE(exists(path + QStringLiteral(".damaged")));
        ASSERT_EQ(dialogs->messages().size(), 2);
        EXPECT_TRUE(dialogs->messages().first().startsWith(damage + QStringLiteral(".\r\nWrite the whole list anew")))
            << dialogs->messages().first().toStdString();
        EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Heading Not Saved: ") + damage + QStringLiteral(": nothing was written"));

        // Yes: the damaged file kept whole, the list written anew, the heading saved.
        dialogs->asked.clear();
        dialogs->answer(plat::vbYes);
        number = c.heading;
        EXPECT_EQ(SaveHeading(form, 4, number, work, c.heading ? &asShown : nullptr), plat::ShownSave::Saved);
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
        EXPECT_EQ(fileBytes(path + QStringLiteral(".damaged")), c.bytes);
        EXPECT_TRUE(dialogs->messages().contains(
            QStringLiteral("%1 was written anew; the damaged file is kept as %1.damaged.").arg(path)))
            << dialogs->messages().join(u'|').toStdString();
        const QByteArray after = fileBytes(path);
        const plat::HeaderRead read = plat::checkHeaderBytes(path, after, kHeadingsHeader);
        ASSERT_TRUE(read.ok()) << read.damage().toStdString();
        EXPECT_EQ(number, c.heading ? c.heading : 53);
        EXPECT_EQ(read.header()->count(), c.heading ? 52 : 53);
        for (int n = 1; n <= 52; ++n) {
            SCOPED_TRACE(n);
            const QByteArray rec = after.mid((n - 1) * 600, 600);
            const HeadingRecord h = HeadingRecord::decode(rec);
            EXPECT_EQ(h.HeadingNo, n);
            if (n == number) {
                EXPECT_EQ(plat::trimBlanks(h.HeadingText), QStringLiteral("Solve these."));
            } else if (c.asMade.contains(n)) {
                QString code, sentence;
                GetQuestionHeading(n, code, sentence);
                EXPECT_EQ(plat::trimBlanks(h.HeadingCode), plat::trimBlanks(code).left(10));
                EXPECT_EQ(plat::trimBlanks(h.HeadingText), plat::trimBlanks(sentence));
            } else if (n > 1) {
                EXPECT_EQ(rec, c.bytes.mid((n - 1) * 600, 600));  // as it stood, byte for byte
            }
        }
        if (number == 53) {
            EXPECT_EQ(plat::trimBlanks(HeadingRecord::decode(after.mid(52 * 600, 600)).HeadingCode), QStringLiteral("Puzzles"));
        }
    }
}

TEST_F(HeadingsTest, SavingAHeadingKeepsItsCountAndReservedBytes) {
    ASSERT_EQ(ListHeadings(form, 4), 0);
    const QString path = folder() + QStringLiteral("mathdgs1.dat");
    QByteArray five = record(path, 600, 5);
    five.replace(552, 48, QByteArray(48, '\x5a'));
    plat::putI32(five, 0, 77);
    plat::RecordFile f;
    ASSERT_TRUE(f.open(path, 600) && f.lock());
    ASSERT_TRUE(f.write(plat::Unshown::Afresh, 5, five));
    f.close();
    const QByteArray before = fileBytes(path);

    form.code = QStringLiteral("Essay");
    form.text = QString(600, u'w');
    int32_t number = 5;
    HeadingRecord work;
    ASSERT_EQ(SaveHeading(form, 4, number, work), plat::ShownSave::Saved);
    EXPECT_EQ(number, 5);
    const QByteArray after = fileBytes(path);
    EXPECT_EQ(after.left(4 * 600), before.left(4 * 600));
    EXPECT_EQ(after.mid(5 * 600), before.mid(5 * 600));
    const HeadingRecord h = HeadingRecord::decode(after.mid(4 * 600, 600));
    EXPECT_EQ(writtenCount(h, HeadingRecord::oCount, 4), 77);
    EXPECT_EQ(h.Reserved, QByteArray(48, '\x5a'));
    EXPECT_EQ(h.HeadingText, QString(500, u'w'));
    // A number the file does not hold is not made.
    number = 60;
    EXPECT_EQ(SaveHeading(form, 4, number, work), plat::ShownSave::Failed);
    EXPECT_EQ(fileBytes(path), after);
}

TEST_F(HeadingsTest, MissingAndEmptyFilesListNothing) {
    QString path;
    ASSERT_EQ(HeadingsFilePath(form, 2, path), 0);
    EXPECT_EQ(ListHeadingsSorted(form, 2, 1), 1);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Question Headings Not Found")});
    HeadingRecord r;
    r.HeadingNo = 99;
    EXPECT_EQ(ReadHeading(path, 1, r), 1);
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Headings Not Found:") + path);
    EXPECT_EQ(r.HeadingNo, 99);
    EXPECT_FALSE(exists(path));

    writeFile(path, {});
    EXPECT_EQ(ListHeadings(form, 2), 0);
    EXPECT_EQ(ListHeadingsSorted(form, 2, 1), 0);
    EXPECT_TRUE(form.lists.value(2).isEmpty());

    // A zeroed record 1 is no empty list: it is said, naming the file, with the way on, and no
    // heading is listed from it; "#New" is, to save a heading into it.
    HeadingRecord zeroed;
    writeFile(path, zeroed.encode());
    dialogs->asked.clear();
    EXPECT_EQ(ListHeadings(form, 2), 0);
    EXPECT_EQ(ListHeadingsSorted(form, 2, 1), 0);
    EXPECT_EQ(dialogs->messages(),
              QStringList(2, QStringLiteral("Damaged: %1 does not hold its own number in record 1.\r\nThe headings that can "
                                            "be read are listed. Saving a heading into the list writes it anew and keeps the "
                                            "damaged file as %1.damaged.")
                                 .arg(path)));
    EXPECT_EQ(form.lists.value(2), QStringList(2, QStringLiteral("#New")));
    EXPECT_EQ(fileBytes(path), zeroed.encode());
}

TEST_F(HeadingsTest, AFolderCodeThatLeavesTheClassesIsRefused) {
    // The error report under fat may grow; nothing else may.
    const auto classes = [this] { return driveTree().filter(QStringLiteral("/cls")); };
    const QStringList before = classes();
    for (const char* code : {"..", "c01\\..\\..", "a/b"}) {
        form.folder = QString::fromLatin1(code);
        QString path;
        EXPECT_EQ(HeadingsFilePath(form, 1, path), 1) << code;
        EXPECT_EQ(ListHeadings(form, 1), 1) << code;
        EXPECT_TRUE(path.isEmpty());
    }
    EXPECT_EQ(classes(), before);
    // Each refusal says why: the folder code that would leave the classes.
    EXPECT_EQ(popup->shown.size(), 6);
    for (const QString& m : popup->shown)
        EXPECT_TRUE(m.startsWith(QStringLiteral("PathHeadingsNotResponding: The name \"")) && m.endsWith(QStringLiteral("cannot be used as a folder or file name.")))
            << m.toStdString();
}

// Two copies show heading 1 of a list; each save goes only over the heading as its copy read it.
// Another copy's new heading raises record 1's count in passing: that is no change of heading 1.
TEST_F(HeadingsTest, TwoCopiesNeverSaveOverEachOthersHeadingUnasked) {
    ASSERT_EQ(ListHeadings(form, 1), 0);
    const QString path = folder() + QStringLiteral("enghdgs1.dat");
    HeadingRecord r, work;
    plat::ShownRecord ours, theirs;
    ASSERT_EQ(ReadHeading(path, 1, r, &ours), 0);
    ASSERT_EQ(ReadHeading(path, 1, r, &theirs), 0);
    EXPECT_EQ(ours.bytes, record(path, 600, 1));

    // The other copy adds a heading: only the count of record 1 changes.
    FakeHeadingsForm other = form;
    other.code = QStringLiteral("Spelling");
    other.text = QStringLiteral("Spell The Following.");
    int32_t added = 0;
    ASSERT_EQ(SaveHeading(other, 1, added, work), plat::ShownSave::Saved);
    form.code = QStringLiteral("Words");
    form.text = QStringLiteral("Mine.");
    int32_t number = 1;
    ASSERT_EQ(SaveHeading(form, 1, number, work, &ours), plat::ShownSave::Saved);
    EXPECT_EQ(plat::trimBlanks(HeadingRecord::decode(record(path, 600, 1)).HeadingText), QStringLiteral("Mine."));
    EXPECT_EQ(writtenCount(HeadingRecord::decode(record(path, 600, 1)), HeadingRecord::oCount, 4), 53);
    EXPECT_EQ(ours.bytes, record(path, 600, 1));

    // The other copy's rewrite of heading 1 over what it showed: refused, the file as ours left it.
    const QByteArray mine = fileBytes(path);
    other.text = QStringLiteral("Theirs.");
    number = 1;
    EXPECT_EQ(SaveHeading(other, 1, number, work, &theirs), plat::ShownSave::ChangedByAnother);
    EXPECT_EQ(fileBytes(path), mine);
    // Written over by choice: then theirs is what it shows, and ours is the one refused.
    ASSERT_EQ(SaveHeading(other, 1, number, work, &theirs, true), plat::ShownSave::Saved);
    EXPECT_EQ(plat::trimBlanks(HeadingRecord::decode(record(path, 600, 1)).HeadingText), QStringLiteral("Theirs."));
    const QByteArray theirsSaved = fileBytes(path);
    form.text = QStringLiteral("Mine again.");  // the text both changed
    EXPECT_EQ(SaveHeading(form, 1, number, work, &ours), plat::ShownSave::ChangedByAnother);
    EXPECT_EQ(fileBytes(path), theirsSaved);
}

// Heading 1 as a writer elsewhere stores it, its code, text and font name padded with zero bytes.
// Ours changes only its code: its text and font keep their stored bytes; and when another copy
// gave it another text meanwhile, theirs is kept without a question, ours being no change of it.
TEST_F(HeadingsTest, AFieldPaddedWithZerosAndLeftAsShownIsNoChange) {
    ASSERT_EQ(ListHeadings(form, 1), 0);
    const QString path = folder() + QStringLiteral("enghdgs1.dat");
    QByteArray one = record(path, 600, 1);
    one.replace(HeadingRecord::oHeadingCode, 10, QByteArray("Glossary").leftJustified(10, '\0'));
    one.replace(HeadingRecord::oHeadingText, 500, QByteArray("Complete The following.").leftJustified(500, '\0'));
    one.replace(HeadingRecord::oFontName, 30, QByteArray("Times New Roman").leftJustified(30, '\0'));
    const QByteArray sound = fileBytes(path);
    for (const bool otherCopy : {false, true}) {
        SCOPED_TRACE(otherCopy ? "another copy changed its text" : "one copy");
        QByteArray bytes = sound;
        bytes.replace(0, 600, one);
        writeFile(path, bytes);
        HeadingRecord r;
        plat::ShownRecord shown;
        ASSERT_EQ(ReadHeading(path, 1, r, &shown), 0);
        // The form as the window fills it from the heading.
        form.code = r.HeadingCode;
        form.text = plat::trimField(r.HeadingText);
        form.fontName = plat::trimField(r.FontName);
        form.fontSize = r.FontSize;
        QByteArray text = one.mid(HeadingRecord::oHeadingText, 500);
        if (otherCopy) {
            FakeHeadingsForm other = form;
            other.text = QStringLiteral("Their text.");
            plat::ShownRecord theirs;
            ASSERT_EQ(ReadHeading(path, 1, r, &theirs), 0);
            int32_t n = 1;
            HeadingRecord work;
            ASSERT_EQ(SaveHeading(other, 1, n, work, &theirs), plat::ShownSave::Saved);
            text = QByteArray("Their text.").leftJustified(500, ' ');
        }
        form.code = QStringLiteral("Words");
        HeadingFields fields;
        int32_t number = 1;
        HeadingRecord work;
        dialogs->asked.clear();
        EXPECT_EQ(SaveHeading(form, 1, number, work, &shown, false, &fields), plat::ShownSave::Saved);
        EXPECT_TRUE(fields.found.isEmpty());
        EXPECT_EQ(fields.theirsTaken, otherCopy);
        EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
        const QByteArray after = record(path, 600, 1);
        EXPECT_EQ(after.mid(HeadingRecord::oHeadingCode, 10), QByteArray("Words     "));
        EXPECT_EQ(after.mid(HeadingRecord::oHeadingText, 500), text);
        EXPECT_EQ(after.mid(HeadingRecord::oFontName, 30), one.mid(HeadingRecord::oFontName, 30));
    }
}
