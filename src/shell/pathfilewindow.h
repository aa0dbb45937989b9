#pragma once
// The path-file windows' one implementation: FILE AID over the path file and FOLDERS over the
// drive file. Both show the drive box and the rows 0..46 of their table as columns of boxes in
// three blocks, with the File menu's four path-file items; the table the window is given
// (PathFileTable) keeps the cells and does the file routines, the columns give the boxes'
// names, widths and lengths.
#include "ftables.h"
#include "platform/ui/twips.h"
#include "suite/types.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSizeF>
#include <memory>
#include <vector>

class PathFileWindow;

// What a path-file window asks of the table it shows; FILE AID's and FOLDERS' tables each
// implement it beside their window.
class PathFileTable {
public:
    virtual ~PathFileTable() = default;
    virtual QString cell(int column, int row) const = 0;
    virtual void setCell(int column, int row, const QString& s) = 0;
    virtual void makeDefaults() = 0;
    virtual int16_t open() = 0;  // 0 opened
    virtual int16_t save() = 0;  // 0 saved
    // Change Drive, the new-drive box holding `newDrive`.
    virtual void changeDrive(const QString& newDrive) = 0;
    virtual void takeLoadCopy() = 0;
    // Back to the defaults as the window unloads; the window hears from the table no more.
    virtual void reset(QObject* window) = 0;
    // The drive boxes as the table keeps its drives: made and connected, then shown.
    virtual void addDriveBoxes(PathFileWindow& w) = 0;
    virtual void showDrives(PathFileWindow& w) const = 0;
    // What a row's box says of itself when pointed at; empty for nothing.
    virtual QString rowTip(int column, int row) const = 0;
};

struct PathFileColumn {
    const char* name;            // the boxes' given name, "txt" gives txt(0)..txt(46)
    int widthInW;                // the column's width in width units
    int (*maxLength)(int row);   // how many characters the row's box takes
};

// The drive label and box and the columns' boxes ([column][row]); the window itself is the
// usable size centred on the screen.
struct PathFileLayout {
    plat::TwipsRect window, lbldrv, txtnewdrv;
    std::vector<std::vector<plat::TwipsRect>> columns;
};
PathFileLayout LayoutPathFileWindow(const ScreenMetrics& sm, QSizeF screenTwips, const std::vector<PathFileColumn>& columns);

class PathFileWindow : public TableWindow {
    Q_OBJECT
public:
    using TableWindow::client;  // where a table's drive boxes go
    QLabel* lbldrv;
    QLineEdit* txtnewdrv;
    QLabel* lblcurdrv = nullptr;     // FILE AID only
    QLineEdit* txtcurdrv = nullptr;  // FILE AID only
    std::vector<std::vector<QLineEdit*>> columns;  // [column][row]
    QAction *mnumdpf, *mnuopenpf, *mnusavepf, *mnucd, *mnucomdba1;

    void Form_Load();
    void mnumdpf_Click();
    void mnuopenpf_Click();
    void mnusavepf_Click();
    void mnucd_Click();
    void mnucomdba1_Click();
    void showTable() override;

    // FILE AID's current drive, at its designed place right of the new-drive box.
    static constexpr plat::TwipsRect kLblcurdrv{6360, tables::kLabelTop, 1140, 285};
    static plat::TwipsRect curdrvBox(const ScreenMetrics& sm) { return {7560, tables::kLabelTop, 615, 3 * sm.HeightUnit}; }

protected:
    PathFileWindow(AppContext& ctx, std::unique_ptr<PathFileTable> table, const QString& name, const QString& caption,
                   const char* loadCode, std::vector<PathFileColumn> columns);
    void resetTable() override;
    bool mayUnload() override;

private:
    // Typed paths are saved or dropped as the user answers; false when they keep the window.
    bool mayDropTypedPaths();
    bool m_typed = false;  // rows or the current drive typed since the load or the last open or save
    std::unique_ptr<PathFileTable> m_table;
    const char* m_loadCode;
    std::vector<PathFileColumn> m_columns;
};
