#pragma once
// MENU: the question menus of the chosen lesson set.
#include "listform.h"

#include <array>

class f1210mnu : public ListForm {
    Q_OBJECT
public:
    static constexpr int kFormNo = 4;
    explicit f1210mnu(AppContext& ctx);

    QMenu* mnueng1 = nullptr;
    std::array<QAction*, 15> mnueng{};  // 1..14, no command behind them

    void mnulist_Click();
    void mnusavelist_Click();
    void chk1_Click(int index) override;

private:
    void Form_Load();
};
