#pragma once
// LANGUAGES MENU form: the 52 regional languages; a click hands one to the "Language" pop-up,
// the File menu renames them.
#include "lists/listviews.h"
#include "platform/leaving.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <array>

class AppContext;
class NameEdit;

class f0609lan : public QMainWindow, public ListRowsView, public plat::AsksBeforeLeaving {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr bool kOverOpener = true;  // shown by Forms::showOver
    explicit f0609lan(AppContext& ctx);

    QWidget* body;
    std::array<QCheckBox*, 53> chk1{};     // languages 1 to 52
    std::array<NameEdit*, 53> txtwcnt{};
    QLabel* lblLabels1;                    // lblLabels(1), the title
    QAction* mnulist;
    QAction* mnusavelist;
    QAction* mnuclose;

    // Who opened the menu, handed on to the "Language" pop-up: 1 E-DICTIONARY, 2 READER.
    void setOpener(int opener) { m_opener = opener; }
    int opener() const { return m_opener; }

    void chk1_Click(int index);
    void mnulist_Click();
    void mnusavelist_Click();
    void mnuclose_Click();

    int rowCount() const override { return 52; }
    QString caption(int row) const override;
    void setCaption(int row, const QString& text) override;
    void setToolTip(int row, const QString& text) override;
    int checkValue(int row) const override;
    QString editText(int row) const override;
    void setEditText(int row, const QString& text) override;
    void setEditVisible(int row, bool visible) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool mayLeave() override;

private:
    void Form_Load();
    void fitRows();
    bool valid(int row) const { return row >= 1 && row <= 52; }

    AppContext& m_ctx;
    int m_opener = 1;
    QString m_toldDamage;  // the list file's damage as last said
};
