// The pages of a lesson and the e-books model's book chain, without a window.
#include "listformsupport.h"

#include "books/ebooksmodel.h"
#include "books/lessonpages.h"
#include "platform/recordfile.h"
#include "suite/minstall.h"
#include "uploadedpage.h"

#include <cmath>
#include <limits>

using namespace plat;

namespace {
const QString kLessonBook = "C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat";
const QString kOtherBook = "C:\\quenbar\\dba\\cls\\c02\\c02eng01.dat";

struct Stored {
    int32_t lesson;
    const char* classFolder;  // what the page itself holds after the upload wrote it
};
} // namespace

class LessonPagesTest : public ListOpsTest {
protected:
    void SetUp() override {
        ListOpsTest::SetUp();
        ASSERT_TRUE(InstallData().ok);
        makeDirs("C:\\quenbar\\dba\\cls\\c01");
        makeDirs("C:\\quenbar\\dba\\cls\\c02");
    }
    // Pages added as the upload adds them, then each page's own class folder as a copy left it.
    void writeBook(const QString& classFolder, const QString& path, const std::vector<Stored>& pages) {
        int32_t lessons = 0;
        for (const Stored& p : pages) {
            BookPageRecord r;
            r.SubjectNo = 1;
            r.ClassFolder = classFolder;
            const bool newLesson = p.lesson > lessons;
            lessons = std::max(lessons, p.lesson);
            r.LessonNo = p.lesson;
            r.NewLessonFlag = newLesson ? "Y" : "N";
            ASSERT_EQ(AddBookPageAsUploaded({context->fileAidTable(), context->ebooksTable()}, r), 0);
            RecordFile f;
            ASSERT_TRUE(f.open(path, BookPageRecord::kLength) && f.lock());
            BookPageRecord page = BookPageRecord::decode(f.read(r.PageNo));
            page.ClassFolder = QString::fromLatin1(p.classFolder);
            ASSERT_TRUE(f.write(plat::Unshown::Afresh, r.PageNo, page.encode()));
        }
    }
};

// The last page names no class, the one before another class: the book is still the one asked for.
TEST_F(LessonPagesTest, PagesAreReadFromTheBookAskedForWhateverThePagesStore) {
    writeBook("c01", kLessonBook, {{1, "c01"}, {1, "c01"}, {2, "c02"}, {3, "c01"}, {2, ""}});
    writeBook("c02", kOtherBook, {{1, "c02"}, {2, "c02"}, {2, "c02"}});
    const QByteArray before = fileBytes(kLessonBook), other = fileBytes(kOtherBook);
    const struct {
        int32_t lesson;
        LessonPagesResult result;
        QList<int32_t> pages;
    } cases[] = {
        {1, LessonPagesResult::Listed, {1, 2}},
        {2, LessonPagesResult::Listed, {3, 5}},
        {3, LessonPagesResult::Listed, {4}},
        {4, LessonPagesResult::NoSuchLesson, {}},
    };
    for (const auto& c : cases) {
        const LessonPages found = PagesOfLesson({context->fileAidTable(), context->ebooksTable()}, 1, QStringLiteral("c01"), c.lesson);
        EXPECT_EQ(found.result, c.result) << c.lesson;
        EXPECT_EQ(found.pages, c.pages) << c.lesson;
    }
    // The class folder as a box or a field gives it, blank-padded.
    EXPECT_EQ(PagesOfLesson({context->fileAidTable(), context->ebooksTable()}, 1, QStringLiteral("c02 "), 2).pages, (QList<int32_t>{2, 3}));
    EXPECT_EQ(fileBytes(kLessonBook), before);
    EXPECT_EQ(fileBytes(kOtherBook), other);
}

TEST_F(LessonPagesTest, TheModelListsALessonOnceForItsKeptSelection) {
    writeBook("c01", kLessonBook, {{1, "c01"}, {2, ""}, {2, "c02"}});
    EBooksModel model;
    model.subjectNo = 1;
    model.classFolder = QStringLiteral("c01");

    const auto listed = model.openLesson({context->fileAidTable(), context->ebooksTable()}, QStringLiteral("2"));
    EXPECT_EQ(listed.result, EBooksModel::OpenLesson::Listed);
    EXPECT_EQ(listed.pages, (QList<int32_t>{2, 3}));
    EXPECT_EQ(model.listedLesson, 2);
    EXPECT_EQ(model.openLesson({context->fileAidTable(), context->ebooksTable()}, QStringLiteral(" 2 ")).result, EBooksModel::OpenLesson::AlreadyListed);
    EXPECT_EQ(model.openLesson({context->fileAidTable(), context->ebooksTable()}, QStringLiteral("9")).result, EBooksModel::OpenLesson::NoSuchLesson);
    EXPECT_EQ(model.listedLesson, 2);

    // A lesson without pages lists nothing and keeps the listed lesson.
    writeBook("c01", kLessonBook, {{3, "c01"}});
    ASSERT_EQ(PagesOfLesson({context->fileAidTable(), context->ebooksTable()}, 1, QStringLiteral("c01"), 3).pages, QList<int32_t>{4});
    RecordFile f;
    ASSERT_TRUE(f.open(kLessonBook, BookPageRecord::kLength) && f.lock());
    BookPageRecord fourth = BookPageRecord::decode(f.read(4));
    fourth.LessonNo = 1;
    ASSERT_TRUE(f.write(plat::Unshown::Afresh, 4, fourth.encode()));
    EXPECT_EQ(model.openLesson({context->fileAidTable(), context->ebooksTable()}, QStringLiteral("3")).result, EBooksModel::OpenLesson::NoPages);
    EXPECT_EQ(model.listedLesson, 2);
}

TEST(ShownRowLook, SizesTheFormatDialogsDoNotOfferAreTheDefaults) {
    const RowFormat byDefault{QStringLiteral("Arial"), 14, false, false, false, false, 0x000000, 0xFFFFFF};
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float stored;
        float shown;
    } sizes[] = {{12, 12}, {1, 1}, {50, 50}, {16.5f, 16.5f}, {0, 14},    {-3, 14},
                 {0.5f, 14}, {51, 14}, {1e9f, 14}, {inf, 14},    {-inf, 14}, {nan, 14}};
    for (const auto& s : sizes) {
        RowFormat stored{QStringLiteral("Courier New"), s.stored, true, false, false, false, 0xFF, 0xFFFFFF};
        const RowFormat shown = ShownRowLook(stored, byDefault);
        EXPECT_EQ(shown.FontSize, s.shown) << s.stored;
        EXPECT_EQ(shown.FontName, "Courier New");
        EXPECT_TRUE(shown.Bold);
        EXPECT_EQ(shown.ForeColor, 0xFF);
    }
    // No name, or colours that hide the text: the default's.
    const RowFormat blank{QString(), 12, false, true, false, false, 0x808080, 0x808080};
    const RowFormat shown = ShownRowLook(blank, byDefault);
    EXPECT_EQ(shown.FontName, "Arial");
    EXPECT_TRUE(shown.Italic);
    EXPECT_EQ(shown.ForeColor, 0x000000);
    EXPECT_EQ(shown.BackColor, 0xFFFFFF);
}

// The model's sentinels were texts ("subno", "c00", "0"): no book named is not subject 0, and no
// lesson listed yet is not lesson 0.
TEST_F(LessonPagesTest, NothingNamedOrListedIsNoNumber) {
    writeBook("c01", kLessonBook, {{1, "c01"}, {1, "c01"}});
    const QByteArray before = fileBytes(kLessonBook);
    const DataTables tables{context->fileAidTable(), context->ebooksTable()};
    EBooksModel model;

    // No book named: nothing is looked for, nothing is listed.
    EXPECT_EQ(model.openLesson(tables, QStringLiteral("1")).result, EBooksModel::OpenLesson::BookNotFound);
    EXPECT_EQ(model.listedLesson, std::nullopt);

    model.subjectNo = 1;
    model.classFolder = QStringLiteral("c01");
    // Lesson 0 is looked up like any other number: it has no pages.
    const auto nought = model.openLesson(tables, QStringLiteral("0"));
    EXPECT_EQ(nought.result, EBooksModel::OpenLesson::NoPages);
    EXPECT_EQ(model.listedLesson, std::nullopt);
    const auto first = model.openLesson(tables, QStringLiteral("1"));
    EXPECT_EQ(first.result, EBooksModel::OpenLesson::Listed);
    EXPECT_EQ(first.pages, (QList<int32_t>{1, 2}));
    EXPECT_EQ(model.listedLesson, 1);
    EXPECT_EQ(fileBytes(kLessonBook), before);
}
