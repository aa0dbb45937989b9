// The shell windows' layouts against numbers worked by hand for given screens.
#include "shell/f10014sav.h"
#include "shell/fcomdba1.h"
#include "shell/fcomsav1.h"

#include <gtest/gtest.h>

using plat::TwipsRect;

namespace {
// The usable sizes GetScreenMetrics gives for the two screens (19.98 / 20 of each side).
constexpr ScreenMetrics kSmall{.Height = 11508, .Width = 15345, .HeightUnit = 115, .WidthUnit = 77};
constexpr ScreenMetrics kLarge{.Height = 15345, .Width = 19181, .HeightUnit = 153, .WidthUnit = 96};

void expectNear(const TwipsRect& got, const TwipsRect& want) {
    EXPECT_NEAR(got.left, want.left, 1e-6);
    EXPECT_NEAR(got.top, want.top, 1e-6);
    EXPECT_NEAR(got.width, want.width, 1e-6);
    EXPECT_NEAR(got.height, want.height, 1e-6);
}
} // namespace

// The pop-up keeps the fractions of its sixth and 1.8 thirds; only its offsets on the screen are
// whole twips (halves to even).
TEST(ShellLayout, SavePopupWorkedExamples) {
    const struct {
        const char* screen;
        ScreenMetrics sm;
        QSizeF twips;
        TwipsRect window, lbl1;
    } cases[] = {
        // 11508 / 6 = 1918 high, 15345 * 0.6 = 9207 wide; (15360 - 9207) / 2 = 3076.5
        {"15360 x 11520", kSmall, {15360, 11520}, {3076, 4801, 9207, 1918}, {920.7, 719.25, 7365.6, 479.5}},
        // 15345 / 6 = 2557.5 high, 19181 * 0.6 = 11508.6 wide; (19200 - 11508.6) / 2 = 3845.7
        {"19200 x 15360", kLarge, {19200, 15360}, {3846, 6401, 11508.6, 2557.5}, {1150.86, 959.0625, 9206.88, 639.375}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const SavePopupLayout L = LayoutSavePopup(c.sm, c.twips);
        expectNear(L.window, c.window);
        expectNear(L.lbl1, c.lbl1);
    }
}

TEST(ShellLayout, SplashIsCentredAtItsDesignedSize) {
    const struct {
        QSizeF screen;
        TwipsRect window;
    } cases[] = {
        {{15360, 11520}, {5932, 5250, 3495, 1020}},  // 5932.5 down to the even neighbour
        {{15390, 11535}, {5948, 5258, 3495, 1020}},  // 5947.5 and 5257.5 up to theirs
        {{19200, 15360}, {7852, 7170, 3495, 1020}},
    };
    for (const auto& c : cases) {
        const SplashLayout L = LayoutSplash(c.screen);
        EXPECT_EQ(L.window, c.window) << c.screen.width();
        EXPECT_EQ(L.lbl1, (TwipsRect{240, 255, 3015, 510})) << c.screen.width();
    }
}

TEST(ShellLayout, EBooksTableRowsAndTheBoxesUnderThem) {
    const EBooksTableLayout L = LayoutEBooksTable(kSmall, QSizeF(15360, 11520));
    EXPECT_EQ(L.window, (TwipsRect{8, 6, 15345, 11508}));  // 7.5 up to the even neighbour
    EXPECT_EQ(L.txtdbfsno[1], (TwipsRect{240, 1020, 600, 345}));
    EXPECT_EQ(L.txtdbfpath[14], (TwipsRect{3360, 6480, 6000, 345}));  // 13 pitches of 420 lower
    EXPECT_EQ(L.txtdbfrecs[7], (TwipsRect{10480, 3540, 1500, 345}));
    EXPECT_EQ(L.txtdbcdate[2], (TwipsRect{12040, 1440, 1200, 345}));
    EXPECT_EQ(L.txtdbcdate[4], (TwipsRect{12040, 2280, 1200, 345}));
    EXPECT_EQ(L.txtdbcdate[5], TwipsRect{});  // the copied dates stop at row 4
    // Two pitches under the last row, the buttons one pitch and 120 lower still.
    EXPECT_EQ(L.lblpage, (TwipsRect{240, 7320, 600, 345}));
    EXPECT_EQ(L.txtmsg, (TwipsRect{5520, 7320, 3000, 345}));
    EXPECT_EQ(L.cmd[0], (TwipsRect{240, 7860, 1200, 375}));
    EXPECT_EQ(L.cmd[3], (TwipsRect{4200, 7860, 1200, 375}));
}
