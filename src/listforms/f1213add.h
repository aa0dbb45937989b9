#pragma once
// ADD / REMOVE pop-up: Add, Remove or Cancel for the row a list form's check box was clicked on.
#include "lists/classtree.h"
#include "platform/ui/clicklabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <array>

class AppContext;
class ListForm;

class f1213add : public QWidget {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    explicit f1213add(AppContext& ctx);

    std::array<ClickLabel*, 3> lbl1{};  // "Add", "Remove", "Cancel"

    // The clicked row, the list form that opened the pop-up (1 classes, 2 subjects, 3 lessons,
    // 4 question menus), the class name (classes form only) and the selection its list belongs to.
    // The pop-up becomes a window of that form; shown again after a move from another form.
    void setCaller(int row, int formNo, const QString& name, const SelectionRecord& sel, ListForm* form);
    int row() const { return m_row; }
    int formNo() const { return m_callerNo; }
    QString name() const { return m_name; }
    void lbl1_Click(int index);


private:
    void layOut();
    int m_row = 0;
    int m_callerNo = 0;
    QString m_name;
    SelectionRecord m_sel;
    QPointer<ListForm> m_caller;
    AppContext& m_ctx;
};
