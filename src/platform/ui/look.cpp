/*
 * Turns 32-bit colour values into Qt colours and back, and reads or changes a widget's colours and
 * font style. Each setter takes a copy of the widget's palette or font, alters it and sets it
 * back, so what it does not name stays as it was. The integer overloads go through toQColor and
 * colorValue. keepTextReadable judges the colours a widget has when it is called, so it belongs
 * after they are set.
 */
#include "look.h"

#include "platform/vbtext.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace plat {
namespace {
QColor systemColour(int index) {
    const QPalette p = QApplication::palette();
    switch (index) {
    case 0x05: return p.color(QPalette::Base);            // window background
    case 0x08: return p.color(QPalette::Text);            // window text
    case 0x0C: return p.color(QPalette::Dark);            // application workspace
    case 0x0F: return p.color(QPalette::Button);          // button face
    case 0x12: return p.color(QPalette::ButtonText);      // button text
    case 0x0D: return p.color(QPalette::Highlight);
    case 0x0E: return p.color(QPalette::HighlightedText);
    default: return p.color(QPalette::Window);
    }
}

bool isBox(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w);
}

// Setting a role without naming a colour group changes it in all groups, so a disabled widget gets
// the same colour too.
void setRoles(QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& c) {
    QPalette p = w->palette();
    for (QPalette::ColorRole r : roles) p.setColor(r, c);
    w->setPalette(p);
}

template <class Change> void changeFont(QWidget* w, Change change) {
    QFont f = w->font();
    change(f);
    w->setFont(f);
}
} // namespace

QColor toQColor(int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    // The top bit marks a system colour whose index is the low byte: 0x8000000F gives the
    // palette's button face. An index not listed gives the Window colour.
    if (v & 0x80000000u) return systemColour(int(v & 0xFF));
    // Red is the lowest byte, so 0x00FF8000 is red 0, green 128, blue 255.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Alpha is dropped, and a system colour comes back as plain red, green and blue, no longer tied to
// the palette.
int32_t colorValue(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

void setForeColor(QWidget* w, const QColor& c) {
    if (isBox(w)) setRoles(w, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, c);
    else setRoles(w, {QPalette::WindowText, w->foregroundRole()}, c);
}

void setBackColor(QWidget* w, const QColor& c) {
    if (isBox(w)) setRoles(w, {QPalette::Window, QPalette::Base, QPalette::Button}, c);
    else setRoles(w, {QPalette::Window, w->backgroundRole()}, c);
    // Without this a plain child widget would not paint its new background.
    w->setAutoFillBackground(true);
}

namespace {
double luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Runs from 1 (same lightness) to 21 (black and white), whichever colour comes first.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Below this ratio of lightness a text all but vanishes into its ground; above it a pair the
// user chose (red on blue) stays as chosen.
constexpr double kLeastContrast = 2.0;
} // namespace

QColor readableTextOn(const QColor& back) {
    return contrast(back, Qt::black) >= contrast(back, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

void keepTextReadable(QWidget* w) {
    const QPalette p = w->palette();
    const QColor back = p.color(w->backgroundRole());
    // A menu strip draws its entries in the button text colour.
    const bool menuStrip = qobject_cast<QMenuBar*>(w) != nullptr;
    QList<QPalette::ColorRole> texts{QPalette::WindowText, w->foregroundRole()};
    if (menuStrip) texts << QPalette::ButtonText;
    // One role below the limit is enough to recolour them all. Red on blue gives about 2.15 and
    // stays; yellow on white gives about 1.07 and turns black.
    if (std::all_of(texts.begin(), texts.end(), [&](QPalette::ColorRole r) { return contrast(p.color(r), back) >= kLeastContrast; }))
        return;
    const QColor text = readableTextOn(back);
    setForeColor(w, text);
    // setForeColor does not name ButtonText for a widget that is no box, so a menu strip has it
    // set here.
    if (menuStrip) setRoles(w, {QPalette::ButtonText}, text);
}

void setForeColor(QWidget* w, int32_t value) { setForeColor(w, toQColor(value)); }
void setBackColor(QWidget* w, int32_t value) { setBackColor(w, toQColor(value)); }

int32_t foreColor(const QWidget* w) { return colorValue(w->palette().color(w->foregroundRole())); }
int32_t backColor(const QWidget* w) { return colorValue(w->palette().color(w->backgroundRole())); }

void setFontName(QWidget* w, const QString& family) {
    changeFont(w, [&](QFont& f) { f.setFamily(family); });
}

void setFontSize(QWidget* w, double points) {
    changeFont(w, [&](QFont& f) { f.setPointSizeF(points); });
}

bool hasStyle(const QWidget* w, int16_t subKind) {
    const QFont f = w->font();
    switch (subKind) {
    case 0: return f.italic();
    case 1: return f.bold();
    case 2: return f.underline();
    default: return false;
    }
}

void setStyle(QWidget* w, int16_t subKind, bool on) {
    switch (subKind) {
    case 0: changeFont(w, [&](QFont& f) { f.setItalic(on); }); break;
    case 1: changeFont(w, [&](QFont& f) { f.setBold(on); }); break;
    case 2: changeFont(w, [&](QFont& f) { f.setUnderline(on); }); break;
    default: break;
    }
}

void toggleStyleInto(QWidget* w, int16_t subKind, int16_t& italic, int16_t& bold, int16_t& underline) {
    int16_t* const flags[] = {&italic, &bold, &underline};
    // Checked before the array is indexed; an unknown kind leaves the widget and all three flags
    // untouched.
    if (subKind < 0 || subKind > 2) return;
    // The widget's font, not the flag passed in, decides the new state; only the matching flag is
    // then written, from the font as it now stands.
    setStyle(w, subKind, !hasStyle(w, subKind));
    *flags[subKind] = flag(hasStyle(w, subKind));
}
}
