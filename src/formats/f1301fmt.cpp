#include "f1301fmt.h"

#include "suite/appcontext.h"
#include "formats/m1301fmt.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

using namespace plat;

f1301fmt::f1301fmt() : FormatDialog(FormatDialogKind::f1301fmt, QStringLiteral("f1301fmt"), QStringLiteral("FORMAT"),
                                    {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}) {
    // The appliers of this dialog are its own module's; no screen joins for them.
    m1301fmt::RegisterAppliers();
    txtcap[3]->setText(QStringLiteral("Size:"));
    cmb[0]->setToolTip(QStringLiteral("Font Name"));
    cmb[1]->setToolTip(QStringLiteral("Style"));
    for (int k = 2; k <= 5; ++k) cmb[k]->setToolTip(QStringLiteral("Size"));
    fillLists();
}

void f1301fmt::pick(int16_t list) {
    MessageRecord m;
    // A pick that cannot be applied or stored ends quietly; the store reports its own failures.
    Trapped(m, "", trap::silent(0), [&]() -> int16_t {
        const int32_t formNo = callerLong(3);
        int16_t item = callerInt(4);
        const int16_t recNo = callerInt(5);

        FormatRecord r;
        InitFormatRecord(r);
        r.RecNo = recNo;
        r.ChangeKind = list;
        int16_t changeKind = list;
        int16_t subKind = 99;
        switch (list) {
        case fcFontName: r.FontName = fixedWidth(chosenText(0), FormatRecord::kFontNameWidth); break;
        case fcStyle: subKind = r.ColorKind = int16_t(chosen(1)); break;
        case fcSize: r.FontSize = float(Val(chosenText(2))); break;
        case fcColour: takeColour(r, subKind, BackColour::Assume); break;
        default: return 0;  // the border and visibility lists are disabled
        }

        if (const std::optional<FormatTarget> target = AppContext::current().forms().format(formNo))
            if (target->apply && (!target->accepts || target->accepts(recNo))) target->apply(item, changeKind, subKind, r);
        UpdateFormatRecord(r);
        return 0;
    });
}
