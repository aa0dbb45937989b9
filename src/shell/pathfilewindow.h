#pragma once
// The path-file windows' one implementation: FILE AID over the path file and FOLDERS over the
// drive file. Both show the drive box and the rows 0..46 of their table as columns of boxes in
// three blocks, with the File menu's four path-file items; the table's kind picks the table and
// its file routines, the columns give the boxes' names, widths and lengths.
#include "ftables.h"
#include "platform/ui/twips.h"
#include "suite/types.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSizeF>
#include <vector>

enum class PathFileKind { FileAid, Folders };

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
    PathFileWindow(AppContext& ctx, PathFileKind kind, const QString& name, const QString& caption,
                   const char* loadCode, std::vector<PathFileColumn> columns);
    void resetTable() override;

private:
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& s);

    PathFileKind m_kind;
    const char* m_loadCode;
    std::vector<PathFileColumn> m_columns;
};
