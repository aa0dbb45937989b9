#pragma once
// CLASSES MENU: the 52 rows of the class list, renamed, given drives, and added to or removed
// from the e-books class box through the ADD / REMOVE pop-up.
#include "namelists.h"

class f1211cls : public NameListForm {
    Q_OBJECT
public:
    static constexpr int kFormNo = 1;
    explicit f1211cls(AppContext& ctx);

    void mnulist_Click();
    void mnusavelist_Click();
    void chk1_Click(int index) override;

protected:
    int16_t openDrives() override;
    int16_t saveDrives() override;

private:
    void Form_Load();
};
