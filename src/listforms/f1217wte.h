#pragma once
// WEEKLY TESTS: the 52 weekly tests of the chosen subject set; the ticks are the question's.
#include "testlists.h"

class f1217wte : public TestListForm {
    Q_OBJECT
public:
    explicit f1217wte(AppContext& ctx);
    QLineEdit* txtclass;  // the class and subject the e-books form shows, for reading only
    QLineEdit* txtsub;

protected:
    void placeExtras(const ListFormLayout& L) override;
};
