#pragma once
// Shared pieces of the table windows (FILE AID, FOLDERS): row layout by blocks of twenty,
// indexed text boxes and the fixed-border window look.
#include "platform/ui/twips.h"
#include "types.h"

#include <QLineEdit>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <vector>

namespace tables {
constexpr int kLabelTop = 240;  // the drive label and box keep their designed top

// The window at the usable screen size, centred on the screen.
plat::TwipsRect centredWindow(const ScreenMetrics& sm, QSizeF screenTwips);

// Rows 0..46 in three blocks (rows 0-19, 20-39, 40-46) of side-by-side boxes of the given
// widths in width units, one width unit apart. A block starts 10 width units right of the
// last box of the first row of the block before; rows stand 3 height units high at a pitch of
// 3 height units + 1 width unit, the first one pitch below the drive box.
std::vector<std::vector<plat::TwipsRect>> rowBoxes(const ScreenMetrics& sm, const std::vector<int>& widthsInW);

QLineEdit* box(QWidget* parent, const QString& name, int maxLength);
QString indexed(const char* name, int i);
// Fixed border, no minimize or maximize button.
void fixedBorder(QWidget* w);
// Shows text in a box without moving the cursor of a box that already shows it.
void showText(QLineEdit* e, const QString& text);
} // namespace tables
