#include "mtrap.h"

#include "platform/seams.h"

namespace trap {
void report(MessageRecord& m, const How& how) {
    switch (how.report) {
    case Report::Message: m.Result = ShowMessage(m); break;
    case Report::Box: m.Result = plat::dialogs().messageBox(how.boxText, plat::Buttons::OK, {}); break;
    case Report::Silent: break;
    }
}
}
