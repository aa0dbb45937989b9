#pragma once
// The configuration-table windows' one implementation (FILE AID, EBooks, FOLDERS): the window
// they are built on, row layout by blocks of twenty, their text boxes and the path-file menus.
#include "platform/ui/twips.h"
#include "platform/leaving.h"
#include "suite/types.h"

class AppContext;

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <vector>

namespace tables {
constexpr int kLabelTop = 240;  // the drive label and box keep their designed top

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

} // namespace tables

// A configuration table's window: fixed border, its boxes on one client area, File's Close, and
// its table back at the defaults once the window is unloaded (what was typed or opened is lost).
class TableWindow : public QMainWindow, public plat::AsksBeforeLeaving {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;

    QMenu* mnufile = nullptr;
    QAction* mnuclose = nullptr;

    void mnuclose_Click();
    // The boxes show the table's current texts.
    virtual void showTable() = 0;

protected:
    TableWindow(AppContext& ctx, const QString& name, const QString& caption);
    AppContext& m_ctx;  // the table the window shows lives here
    QWidget* client() const { return m_client; }
    // A box of the table named name(row); what the user types is the table's value from that
    // moment on.
    QLineEdit* rowBox(const char* name, int row, int maxLength, std::function<void(int, const QString&)> typed);
    // Puts the table back at its defaults.
    virtual void resetTable() = 0;
    // Asked as the window unloads, before the table goes back to its defaults; false keeps it open.
    virtual bool mayUnload() { return true; }
    void closeEvent(QCloseEvent* e) override;
    bool mayLeave() override { return m_unloaded || mayUnload(); }

private:
    QWidget* m_client;
    bool m_unloaded = false;
};

namespace tables {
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
