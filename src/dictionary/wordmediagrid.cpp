/*
 * Gives callers the context's one media grid, built when its slot is first asked.
 */
#include "wordmediagrid.h"

#include "suite/appcontext.h"

WordMediaGrid& wordMediaGrid(AppContext& ctx) {
    return ctx.wordMediaGridSlot().getOrMake([] {
        auto g = std::make_shared<WordMediaGrid>();
        g->setObjectName(QStringLiteral("wordMediaGrid"));
        return g;
    });
}
