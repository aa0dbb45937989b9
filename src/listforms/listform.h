#pragma once
// What the check-list screens share: rows of check boxes chk1(i) with edit boxes txtwcnt(i)
// beside them in four columns, the title labels, the page combo and a File menu. Each screen
// is a window of its own; its load runs when it is created.
#include "lists/bookpath.h"
#include "lists/classtree.h"
#include "lists/listviews.h"
#include "m1201act.h"
#include "platform/leaving.h"
#include "suite/selectionmodel.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <array>
#include <functional>
#include <vector>

// An edit box whose typing stops at a number of characters while a longer text set by code is
// shown and kept whole (a stored name of 30 characters in a box that takes 25 typed ones).
class NameEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NameEdit(QWidget* parent);
    void setText(const QString& text);
    void setTypedLimit(int n) { m_limit = n; }
    int typedLimit() const { return m_limit; }
    int committedLength() const { return int(m_committed.size()); }
    // Typed by the user since the text was last set, shown as saved, or the box put away.
    bool typed() const { return m_typed; }
    void setTyped(bool typed) { m_typed = typed; }
private:
    QString m_committed;
    int m_limit = 32767;
    bool m_typed = false;
};

// Asked as a window with rename boxes closes: names typed and not yet saved (`typed`) are kept
// or asked about. Yes saves through `save` and lets the window close only once they are saved,
// No drops them, Cancel keeps the window. True when the window may close.
bool LeaveTypedNames(QAction* save, const std::function<bool()>& typed);

class AppContext;

class ListForm : public QMainWindow, public ListRowsView, public plat::AsksBeforeLeaving {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    // Over the window that opens it, and gone with it (Forms::showOver).
    static constexpr bool kOverOpener = true;

    // Rows of the list (52, or 48 for the monthly tests); the form may hold more boxes.
    int rowCount() const override { return m_rows; }
    QString caption(int row) const override;
    void setCaption(int row, const QString& text) override;
    void setToolTip(int row, const QString& text) override;
    // The tip the list gave a row (an abbreviation's short label), empty when it gave none.
    QString givenTip(int row) const;
    int checkValue(int row) const override;
    void setCheckValue(int row, int value);
    QString editText(int row) const override;
    void setEditText(int row, const QString& text) override;
    void setEditVisible(int row, bool visible) override;
    void showEditBoxes(bool visible);

    QWidget* body = nullptr;                 // the client area the layout places in
    std::vector<QCheckBox*> chk1;            // [1..boxes]
    std::vector<NameEdit*> txtwcnt;          // [0..boxes]; 0 is the hidden totals box
    std::array<QLabel*, 4> lblLabels{};      // 1 is the title; 0, 2, 3 hidden
    QComboBox* cmbpno = nullptr;             // hidden page combo (not on every form)
    QMenu* mnufile = nullptr;
    QAction* mnulist = nullptr;
    QAction* mnusavelist = nullptr;
    QAction* mnuclose = nullptr;

    ListFormLayout layoutUsed() const { return m_layout; }
    // The e-books selection the form took when it loaded; its commands and the ADD / REMOVE
    // pop-up it opens act on the lists of this selection.
    const SelectionRecord& selection() const { return m_sel; }
    // The selection's entries read from their texts, once at the top of a command.
    BookPath bookPath() const { return BookPath::from(m_sel); }

    // A click on the check box of a row (the class, subject, lesson and menu forms).
    virtual void chk1_Click(int index);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool mayLeave() override { return mayReplaceTypedNames(); }
    // The save that keeps what the open boxes hold (the names, or what else the form edits in them).
    virtual QAction* saveOnOffer() const { return mnusavelist; }
    // A box open with text the user typed and did not save.
    bool hasTypedNames() const;
    // A row's box is open; a save that wrote its list puts them away.
    bool boxesOpen() const;
    // Before a command puts other texts into the boxes: what the user typed there is kept or
    // asked about, as on leaving. True when the command may go on.
    bool mayReplaceTypedNames();
    // ctx: its e-books selection is the one the form reads its path from and tells of what it saves.
    ListForm(AppContext& ctx, const char* name, ListLayoutKind kind, QColor windowColour);
    // Lays the form out from the screen metrics (the load's first step).
    void layOut();
    // Controls only some forms have, placed with the rest.
    virtual void placeExtras(const ListFormLayout&) {}
    // The rows' back colour, and their edit boxes limited to 25 characters; fontSize (after layOut)
    // is kept no larger than the layout's.
    void prepareRows(QColor checkColour, int fontSize = 0);
    void setTitle(const QString& text);
    QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption);
    void closeForm();
    // Reads the e-books selection into m_sel.
    void takeSelection();
    // Shows the ADD / REMOVE pop-up for a row of this form.
    void openAddRemove(int index, int formNo, bool passName);

    AppContext& m_ctx;
    ListLayoutKind m_kind;
    QColor m_colour;
    int m_rows = 52;
    int m_boxes = 52;
    ListFormLayout m_layout;
    SelectionRecord m_sel;
    QPointer<SelectionModel> m_books;
    std::vector<bool> m_tipGiven;  // [1..boxes]: the row's tool tip came from its list
    std::vector<QString> m_givenTips;  // [1..boxes]: that tip
};
