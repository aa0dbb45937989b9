#pragma once
// Shared pieces of the table windows (FILE AID, FOLDERS): row layout by blocks of twenty,
// their text boxes and the fixed-border window look.
#include "platform/ui/twips.h"
#include "suite/types.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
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
// Fixed border, no minimize or maximize button.
void fixedBorder(QWidget* w);
// Shows text in a box without moving the cursor of a box that already shows it.
void showText(QLineEdit* e, const QString& text);

// The File menu of the path-file windows (FILE AID, FOLDERS) and their "&DBA1" item.
template <class W>
void addPathFileMenus(W* w) {
    w->mnufile = w->menuBar()->addMenu(QStringLiteral("&File"));
    w->mnufile->setObjectName(QStringLiteral("mnufile"));
    auto item = [w](const char* name, const QString& caption, void (W::*slot)()) {
        QAction* a = w->mnufile->addAction(caption);
        a->setObjectName(QLatin1String(name));
        QObject::connect(a, &QAction::triggered, w, slot);
        return a;
    };
    w->mnumdpf = item("mnumdpf", QStringLiteral("&MakeDefaultPathFile"), &W::mnumdpf_Click);
    w->mnuopenpf = item("mnuopenpf", QStringLiteral("OpenPathFile"), &W::mnuopenpf_Click);
    w->mnusavepf = item("mnusavepf", QStringLiteral("SavePathFile"), &W::mnusavepf_Click);
    w->mnucd = item("mnucd", QStringLiteral("&ChangeDrive"), &W::mnucd_Click);
    w->mnuclose = item("mnuclose", QStringLiteral("&Close"), &W::mnuclose_Click);
    w->mnucomdba1 = w->menuBar()->addAction(QStringLiteral("&DBA1"));
    w->mnucomdba1->setObjectName(QStringLiteral("mnucomdba1"));
    QObject::connect(w->mnucomdba1, &QAction::triggered, w, &W::mnucomdba1_Click);
}
} // namespace tables
