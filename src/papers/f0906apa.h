#pragma once
// ANSWER PAPER: the answer paper of the exam generated last, read-only, and its print menu.
#include "paperscreen.h"

class f0906apa : public PaperScreen {
    Q_OBJECT
public:
    explicit f0906apa(AppContext& ctx);

    QTextEdit* txthdr1;
    QAction* mnuprint;

    QTextEdit* titleBox() const override { return txthdr1; }
    void mnuprint_Click();

protected:
    PaperLayout layoutFor(int v) const override;
    void placeOwn(const PaperLayout& l) override;
    bool unloadOther() override;
};
