#include "paperviews.h"

#include "suite/appcontext.h"

#include <QObject>

namespace {
// Lives as long as the context, so a test's context starts without windows.
class PaperWindowsHolder : public QObject {
public:
    PaperWindowsView* windows = nullptr;
};

PaperWindowsHolder& holder() {
    AppContext& context = AppContext::current();
    for (QObject* child : context.children())
        if (auto* h = dynamic_cast<PaperWindowsHolder*>(child)) return *h;
    auto* h = new PaperWindowsHolder;
    h->setParent(&context);
    return *h;
}
} // namespace

void SetPaperWindows(PaperWindowsView* windows) { holder().windows = windows; }
PaperWindowsView* PaperWindows() { return holder().windows; }
