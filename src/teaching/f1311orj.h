#pragma once
// TAVRIN TIME TABLE: one day of a class's time table, its 50 periods in two blocks of 25 lines
// (in one block of 50 where the screen is too narrow for two with whole page codes),
// the choice lists that place a question into a free period, and the day's status and info.
#include "platform/leaving.h"
#include "platform/saidonce.h"
#include "mcom1304.h"
#include "platform/twips.h"
#include "platform/ui/controls.h"
#include "suite/appcontext.h"
#include "suite/types.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QSizeF>
#include <QStringList>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

class QKeyEvent;

// Sizes the layout reads back: the selector combos' heights (their fonts decide), the Status
// box's, the width an AC cell needs to show the longest page code whole (its font and frame
// decide; 0 keeps the designed width) and the width the name columns' widest heading needs.
struct TimeTableHeights {
    double combo = 345;
    double status = 375;
    double code = 0;
    double heading = 0;
};

// Where the editor's controls go, in twips, for one position of the scroll bar.
struct TimeTableLayout {
    plat::TwipsRect window, vsc;
    std::array<plat::TwipsRect, 27> lbl;
    plat::TwipsRect txttitle, txttime;
    plat::TwipsRect cmbclass1, cmbdno, cmbauto, cmbclass, cmbsub, cmbuno, cmbmenu, cmbpno;
    std::array<std::array<plat::TwipsRect, 51>, 10> txt;  // [column 1..9][period 1..50]
    // Periods 26..50 under 1..25 in one block, the right block's headings not shown: two
    // blocks beside each other would cut the AC cells' codes.
    bool oneBlock = false;
};
// The sizes, then the rows and columns for the scroll value.
TimeTableLayout LayoutTimeTableForm(const ScreenMetrics& sm, const QSizeF& screenTwips, const TimeTableHeights& h,
                                    int scroll = 0);
// Tops: everything but the scroll bar moves up by the scroll value.
void PlaceTimeTableRows(TimeTableLayout& l, const ScreenMetrics& sm, int scroll);
void PlaceTimeTableColumns(TimeTableLayout& l, const ScreenMetrics& sm, const QSizeF& screenTwips);
// The longest page code a slot gets ("0000:0000:0000:0000:000"), for measuring an AC cell.
QString LongestPageCode();
// The grid cells' maximum lengths by column (Time 7, Class..Dur 15, Sta 1, AC 24).
int TimeTableCellLimit(int column);

// A cell of the period grid: column 1 (Time) to 9 (AC), period 1 to 50.
struct TimeTableCell {
    int column = 0, period = 0;
    bool operator==(const TimeTableCell&) const = default;
};
// Where the caret of the cell an arrow key is pressed in stands.
struct CellCaret {
    bool wholeSelected = false;  // all of a text is selected, as Tab leaves it
    bool atStart = false, atEnd = false;  // the caret at that edge, nothing selected
};
// The cell an arrow key moves to: Left and Right along the period's row once the caret can go
// no further that way (or the whole text is selected), Up and Down along the column always.
// None where the grid ends, or where the key belongs to the text.
std::optional<TimeTableCell> TimeTableArrowStep(TimeTableCell from, int key, const CellCaret& caret);

class f1311orj : public QMainWindow, public plat::AsksBeforeLeaving {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    explicit f1311orj(AppContext& ctx);
    ~f1311orj() override;

    QWidget* body;
    std::array<QLabel*, 27> lbl{};
    QComboBox* cmbclass1;
    QComboBox* cmbdno;   // its tool tip shows the day number
    QComboBox* cmbauto;
    QLineEdit* txttitle;
    QComboBox* cmbclass;
    QComboBox* cmbsub;
    QComboBox* cmbuno;
    QComboBox* cmbmenu;
    QComboBox* cmbpno;
    std::array<std::array<QLineEdit*, 51>, 10> txt{};  // txt[column][period], txt1(k) is txt[1][k]
    QLineEdit* txttime;
    QTimer* Timernow;
    QScrollBar* vsc;
    QAction* mnupno;
    QAction* mnusave;
    std::array<QAction*, 3> mnucnp{};  // 1 Copy, 2 Paste
    QAction* mnuback;
    QAction* mnuupload;
    QAction* mnutime;
    QAction* mnuhelp;

    void cmbclass1_Click();
    void cmbdno_Click();
    void cmbclass_Click();
    void cmbsub_Click(plat::ListEntry how = plat::ListEntry::Chosen);
    void cmbuno_Click();
    void cmbmenu_Click();
    void cmbpno_Click();
    void txt1_Click(int k);
    void mnupno_Click();
    void mnusave_Click();
    void mnucnp_Click(int index);
    void mnuback_Click();
    void mnuupload_Click();
    void mnutime_Click();
    void mnuhelp_Click();
    void Timernow_Timer();
    void vsc_Change();

    TimeTableGrid& grid() const;
    SlotSelectors& selectors() const;

    // The grid differs from the day last shown or saved.
    bool hasUnsavedDay() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Closing (title bar, Back, the main window closing) asks about an unsaved day first.
    void closeEvent(QCloseEvent* e) override;
    bool mayLeave() override { return m_closed || offerSave(); }

private:
    void Form_Load();
    void layOut();
    void setDayNo(int day);
    // The day the Date box's text names in its list, 0 for none; what is said of a text that is none.
    int typedDay() const;
    QString notADate() const;
    void dateTyped();
    // The day into the grid and its date into the box; false (all as it was) when it can't be read.
    bool showDay(const FileInfo& fi, int day);
    bool showChosenClass();
    void nameDayOnShow();
    int16_t saveDay();
    bool offerSave();
    QStringList gridTexts() const;
    void markShown();
    // The arrow keys between the period cells; true when the key moved the focus.
    bool arrowKey(QLineEdit* cell, const QKeyEvent* key);
    // The one cell of the grid that Tab stops at: the last one the user was on.
    void makeTabStop(QLineEdit* cell);
    AppContext& m_ctx;
    std::array<QString, 450> DayCopyBuffer;
    std::unique_ptr<TimeTableGrid> m_grid;
    std::unique_ptr<SlotSelectors> m_selectors;
    // The day shown, which Save writes.
    int m_dayNo = 0;
    // The row whose Class cell takes the class chosen for a slot; nothing changes it.
    int m_classRow = 1;
    // The day last shown or saved: its class's place in the list, its number and what the grid
    // showed then. None before a day is shown.
    int m_shownClass = -1;
    int m_shownDay = 0;
    std::optional<QStringList> m_shownTexts;
    plat::ShownRecord m_dayAsShown;  // the day's bytes as shown or last saved
    // What naming the periods of a day shown had to say (a class's lists missing): said once
    // while the editor is open, not for each period, nor again each time a day is shown.
    plat::SaidOnce::Kept m_namingSaid;
    void showDayRecord(const DayRecord& d);
    bool m_closed = false;
    QHash<const QObject*, TimeTableCell> m_cellOf;
    QLineEdit* m_tabStop = nullptr;
};

// Shows the editor when the context asks for it.
void InstallTimeTables(AppContext& ctx);
