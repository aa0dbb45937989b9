/*
 * The context's slot shares ownership of the view, while callers get a bare pointer.
 */
#include "paperviews.h"

#include "suite/appcontext.h"

void SetPaperWindows(AppContext& ctx, std::shared_ptr<PaperWindowsView> windows) { ctx.paperWindowsSlot().set(std::move(windows)); }
PaperWindowsView* PaperWindows(AppContext& ctx) { return ctx.paperWindowsSlot().get(); }
