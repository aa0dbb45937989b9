#include "f0602fmt.h"

#include "suite/appcontext.h"

f0602fmt::f0602fmt(AppContext& ctx) : FormatDialog(ctx, FormatDialogKind::f0602fmt, QStringLiteral("f0602fmt"), QStringLiteral("FORMAT "),
                                    {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("999")}) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    fillLists();
}

void f0602fmt::pick(int16_t list) {
    // The dictionary has no border or visibility to change: the value is taken and dropped.
    pickRecord(list, {.defaults = true, .back = BackColour::Ask, .dispatch = Dispatch::StoreWhenJoined});
}
