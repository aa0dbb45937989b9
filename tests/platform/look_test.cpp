/*
 * Checks the helpers that set and read a widget's colours and font, using real Qt widgets that are
 * never shown. Colours go in as packed integers and are checked twice: through the matching
 * getter, and in the widget's QPalette, role by role. Font settings build up on one label, so the
 * later checks in that test depend on the calls before them.
 */
#include "platform/ui/look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

using namespace plat;

TEST(Look, ColourValuesKeepRedInTheLowestByte) {
    struct Case {
        int32_t value;
        QColor colour;
    } cases[] = {
        {0x000000FF, QColor(255, 0, 0)},     {0x0000FF00, QColor(0, 255, 0)},     {0x00FF0000, QColor(0, 0, 255)},
        {0x000080FF, QColor(255, 128, 0)},   {0x00FFFF00, QColor(0, 255, 255)},   {0x0080FFFF, QColor(255, 255, 128)},
        {0x00FFFFFF, QColor(255, 255, 255)}, {0, QColor(0, 0, 0)},
    };
    // Both directions are checked, so a swap of red and blue can't cancel itself out. For
    // 0x000080FF the low byte FF gives red 255, the next byte 80 gives green 128, and blue is 0.
    for (const Case& c : cases) {
        EXPECT_EQ(toQColor(c.value), c.colour) << c.value;
        EXPECT_EQ(colorValue(c.colour), c.value);
    }
}

// Each kind of widget shows the colour where it paints: boxes in their text area, buttons and
// frame as well; labels, check boxes and windows in their ground and text.
TEST(Look, AColourGoesToTheRolesTheWidgetPaintsWith) {
    using R = QPalette::ColorRole;
    struct Case {
        const char* kind;
        std::function<QWidget*()> make;
        QList<R> fore, back;
    } cases[] = {
        {"label", [] { return new QLabel; }, {R::WindowText}, {R::Window}},
        {"check box", [] { return new QCheckBox; }, {R::WindowText}, {R::Window, R::Button}},
        {"window", [] { return new QWidget; }, {R::WindowText}, {R::Window}},
        {"text box", [] { return new QLineEdit; }, {R::WindowText, R::Text, R::ButtonText}, {R::Window, R::Base, R::Button}},
        {"text edit", [] { return new QTextEdit; }, {R::WindowText, R::Text, R::ButtonText}, {R::Window, R::Base, R::Button}},
        {"combo box", [] { return new QComboBox; }, {R::WindowText, R::Text, R::ButtonText}, {R::Window, R::Base, R::Button}},
    };
    const QColor red(255, 0, 0), blue(0, 0, 255);
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> w(c.make());
        // Taken before any colour is set: roles in neither list must still match this copy, which
        // catches a setter that paints too widely.
        const QPalette before = w->palette();
        setForeColor(w.get(), 0x000000FF);
        setBackColor(w.get(), 0x00FF0000);
        EXPECT_EQ(foreColor(w.get()), 0x000000FF) << c.kind;
        EXPECT_EQ(backColor(w.get()), 0x00FF0000) << c.kind;
        // Qt fills a plain child widget's ground from its palette only when this flag is on.
        EXPECT_TRUE(w->autoFillBackground()) << c.kind;
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = R(r);
            const QColor want = c.fore.contains(role) ? red : c.back.contains(role) ? blue : before.color(role);
            EXPECT_EQ(w->palette().color(role), want) << c.kind << " role " << r;
        }
    }
}

// Qt hands a window's colours down: a control with none of its own shows the window's ground
// colour where it paints with it (a text box's frame), and keeps its own text area.
TEST(Look, AWindowsColourReachesControlsWithoutTheirOwn) {
    QWidget window;
    auto* box = new QLineEdit(&window);
    // Read before the window is coloured, so the last check compares against the untouched text
    // area.
    const QColor base = box->palette().color(QPalette::Base);
    // Red is the low byte 00; green and blue are 80 each.
    setBackColor(&window, 0x00808000);
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(0, 0x80, 0x80));
    EXPECT_EQ(box->palette().color(QPalette::Base), base);
}

TEST(Look, FontsChangeOnePropertyAtATime) {
    QLabel label;
    setFontName(&label, QStringLiteral("DejaVu Serif"));
    setFontSize(&label, 14);
    setStyle(&label, 1, true);
    setStyle(&label, 7, true);  // no such style
    EXPECT_EQ(label.font().family(), "DejaVu Serif");
    EXPECT_EQ(label.font().pointSizeF(), 14.0);
    EXPECT_TRUE(hasStyle(&label, 1));
    EXPECT_FALSE(hasStyle(&label, 0) || hasStyle(&label, 2) || hasStyle(&label, 7));

    // Bold is already on in the label while its flag here starts at 0, so a toggle that trusted
    // the flag would leave bold on.
    int16_t italic = 0, bold = 0, underline = 0;
    toggleStyleInto(&label, 1, italic, bold, underline);
    EXPECT_FALSE(label.font().bold());
    toggleStyleInto(&label, 2, italic, bold, underline);
    toggleStyleInto(&label, 3, italic, bold, underline);
    // A style that is on is reported as -1, not 1. The extra parentheses keep the template commas
    // from splitting the macro's arguments.
    EXPECT_EQ((std::array<int16_t, 3>{italic, bold, underline}), (std::array<int16_t, 3>{0, 0, -1}));
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.font().family(), "DejaVu Serif");
}
