#pragma once
// MONTHLY TESTS: the 48 monthly tests of the chosen subject set; the ticks are the question's.
#include "testlists.h"

class f1218mte : public TestListForm {
    Q_OBJECT
public:
    explicit f1218mte(AppContext& ctx);
};
