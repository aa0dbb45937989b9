#pragma once
// EXAMINATIONS: the 52 examinations of the chosen subject set; the ticks are the question's.
#include "testlists.h"

class f1216exm : public TestListForm {
    Q_OBJECT
public:
    explicit f1216exm(AppContext& ctx);
};
