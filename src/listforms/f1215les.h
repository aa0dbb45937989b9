#pragma once
// LESSONS MENU: the lessons list of the chosen subject set.
#include "namelists.h"

class f1215les : public NameListForm {
    Q_OBJECT
public:
    static constexpr int kFormNo = 3;
    explicit f1215les(AppContext& ctx);

    void mnulist_Click();
    void mnusavelist_Click();
    void chk1_Click(int index) override;

private:
    void Form_Load();
};
