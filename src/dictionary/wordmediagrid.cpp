#include "wordmediagrid.h"

#include "suite/appcontext.h"

WordMediaGrid& wordMediaGrid(AppContext& ctx) {
    const QString name = QStringLiteral("wordMediaGrid");
    if (auto* g = ctx.findChild<WordMediaGrid*>(name, Qt::FindDirectChildrenOnly)) return *g;
    auto* g = new WordMediaGrid;
    g->setObjectName(name);
    g->setParent(&ctx);
    return *g;
}
