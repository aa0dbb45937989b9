// The phonetic symbol pictures the first-run step draws.
#include "dictionary/pronpictures.h"
#include "fixture.h"

#include <QFileInfo>
#include <gtest/gtest.h>

// The tests in this group find the pictures through paths like c:\quenbar, which host() turns into
// paths the test machine can open.
class PronunciationPictures : public SuiteTest {};

TEST_F(PronunciationPictures, SixtySevenPicturesTheBlankOneEmptyNoneReplaced) {
    const PictureReport first = InstallPronunciationPictures();
    EXPECT_TRUE(first.problems.isEmpty()) << first.problems.join("; ").toStdString();
    EXPECT_EQ(first.made.size(), kPronunciationPictures);
    const QString blank = host("c:\\quenbar\\dba\\dic\\pdic\\pron\\p58.jpg");
    ASSERT_TRUE(QFileInfo::exists(blank));
    const QImage empty(blank);
    const QImage symbol(host("c:\\quenbar\\dba\\dic\\pdic\\pron\\p21.jpg"));
    ASSERT_FALSE(empty.isNull() || symbol.isNull());
    // JPEG is lossy, so the blank picture need not come back pure white. Counting pixels with a
    // grey value under 128 passes over that noise, while a drawn symbol must give more than 20 of
    // them.
    auto dark = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_EQ(dark(empty), 0);
    EXPECT_GT(dark(symbol), 20);

    // Four bytes that are no picture now lie under p01.jpg. The second run must make nothing and
    // leave them there, so an existing name decides, whatever it holds.
    writeFile("c:\\quenbar\\dba\\dic\\pdic\\pron\\p01.jpg", "mine");
    EXPECT_TRUE(InstallPronunciationPictures().made.isEmpty());
    EXPECT_EQ(fileBytes("c:\\quenbar\\dba\\dic\\pdic\\pron\\p01.jpg"), "mine");
}
