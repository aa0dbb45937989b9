#pragma once
// SUBJECTS MENU: the subject list of the chosen class set, and under "&Administator" the
// default subject list from which every class's list is copied.
#include "namelists.h"

#include <array>

class f1214sub : public NameListForm {
    Q_OBJECT
public:
    static constexpr int kFormNo = 2;
    explicit f1214sub(AppContext& ctx);

    QMenu* mnuad1 = nullptr;
    std::array<QAction*, 4> mnugds{};  // 1 generate, 2 open, 3 save the default subjects

    void mnulist_Click();
    void mnusavelist_Click();
    void mnugds_Click(int index);
    void chk1_Click(int index) override;

protected:
    void stateChanged() override;
    QAction* saveOnOffer() const override;

private:
    void Form_Load();
    void showTitle();
    bool m_showsDefaults = false;  // the boxes hold the default list's names
};
