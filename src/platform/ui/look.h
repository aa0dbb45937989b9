#pragma once
// Colours and fonts of a control or a window, for the screens' designs and the stored formats
// alike, so that a colour looks the same wherever it is put.
#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>

namespace plat {
// A stored colour &H00BBGGRR (red in the lowest byte) as a QColor, and back. A system colour
// (&H800000nn) becomes the desktop's colour of that role.
QColor toQColor(int32_t value);
int32_t colorValue(const QColor& c);

// A widget takes a colour in the palette roles it paints with: Window and WindowText, from
// which the styles draw grounds and frames, and its own background and foreground roles (a
// check box fills its ground with Button). Text boxes, lists and combo boxes paint their text
// area with Base and Text and their buttons and scroll bars with Button and ButtonText, so they
// take the colour in all three. A window's colour reaches the controls on it that have none of
// their own, as Qt hands palettes down. A back colour also makes the widget paint its ground.
void setForeColor(QWidget* w, int32_t value);
void setBackColor(QWidget* w, int32_t value);
void setForeColor(QWidget* w, const QColor& c);
void setBackColor(QWidget* w, const QColor& c);
// Black or white, whichever reads on this ground (by its lightness).
QColor readableTextOn(const QColor& back);
// After a user's colour became the widget's ground: its text takes black or white when its own
// colour would not read there; a colour that reads is kept.
void keepTextReadable(QWidget* w);
// The colours the widget shows: those of its foreground and background roles.
int32_t foreColor(const QWidget* w);
int32_t backColor(const QWidget* w);

// The widget's own font, one property at a time; the others stay.
void setFontName(QWidget* w, const QString& family);
void setFontSize(QWidget* w, double points);
// Styles by sub-kind: 0 italic, 1 bold, 2 underline. Another sub-kind has no style to set.
bool hasStyle(const QWidget* w, int16_t subKind);
void setStyle(QWidget* w, int16_t subKind, bool on);
// Inverts the style and writes its new state (-1 or 0) into the flag of that style; another
// sub-kind changes nothing.
void toggleStyleInto(QWidget* w, int16_t subKind, int16_t& italic, int16_t& bold, int16_t& underline);
}
