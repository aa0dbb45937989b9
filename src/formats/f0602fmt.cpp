#include "f0602fmt.h"

#include "suite/appcontext.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

using namespace plat;

f0602fmt::f0602fmt() : FormatDialog(FormatDialogKind::f0602fmt, QStringLiteral("f0602fmt"), QStringLiteral("FORMAT "),
                                    {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("999")}) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    fillLists();
}

void f0602fmt::pick(int16_t list) {
    MessageRecord m;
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
        case fcColour:
            if (!takeColour(r, subKind, BackColour::Ask)) return 0;
            break;
        // The dictionary has no border or visibility to change: the value is taken and dropped.
        case fcBorder: r.Border = int16_t(chosen(4)); return 0;
        case fcVisible: r.Visible = chosen(5) == 0 ? kTrue : kFalse; return 0;
        default: return 0;
        }

        const std::optional<FormatTarget> target = AppContext::current().forms().format(formNo);
        if (!target) return 0;
        if (target->apply && (!target->accepts || target->accepts(recNo))) target->apply(item, changeKind, subKind, r);
        // No text is handed over: the stored text of the record becomes blank.
        UpdateFormatRecord(r);
        return 0;
    });
}
