#include "f1301fmt.h"

#include "formats/m1301fmt.h"
#include "suite/appcontext.h"

f1301fmt::f1301fmt(AppContext& ctx) : FormatDialog(ctx, FormatDialogKind::f1301fmt, QStringLiteral("f1301fmt"), QStringLiteral("FORMAT"),
                                    {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}) {
    // The appliers of this dialog are its own module's; no screen joins for them.
    m1301fmt::RegisterAppliers(m_ctx.forms());
    txtcap[3]->setText(QStringLiteral("Size:"));
    cmb[0]->setToolTip(QStringLiteral("Font Name"));
    cmb[1]->setToolTip(QStringLiteral("Style"));
    for (int k = 2; k <= 5; ++k) cmb[k]->setToolTip(QStringLiteral("Size"));
    fillLists();
}

void f1301fmt::pick(int16_t list) {
    // The border and visibility lists are disabled; a colour that is not the fore colour is the
    // back colour.
    pickRecord(list, {.defaults = true, .back = BackColour::Assume, .dispatch = Dispatch::StoreAlways});
}
