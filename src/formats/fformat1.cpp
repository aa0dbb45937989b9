#include "fformat1.h"

#include "suite/appcontext.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

using namespace plat;


fformat1::fformat1() : FormatDialog(FormatDialogKind::fformat1, QStringLiteral("fformat1"), QStringLiteral("FORMAT"),
                                    {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("999")}) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    cmb[3]->setToolTip(QStringLiteral("Only Few Colors are Available"));
    fillLists();
}

void fformat1::pick(int16_t list) {
    MessageRecord m;
    // Any failure ends the pick quietly; what was applied before it stays.
    Trapped(m, "", trap::silent(0), [&]() -> int16_t {
        const int32_t formNo = callerLong(3);
        int16_t item = callerInt(4);
        const int16_t recNo = callerInt(5);

        FormatRecord r;
        r.RecNo = recNo;
        r.ChangeKind = list;
        int16_t changeKind = list;
        int16_t subKind = 99;
        switch (list) {
        case fcFontName: r.FontName = fixedWidth(trimBlanks(chosenText(0)), FormatRecord::kFontNameWidth); break;
        case fcStyle: subKind = r.ColorKind = int16_t(chosen(1)); break;
        case fcSize: {
            // Rows and labels of these screens take sizes up to 20 only.
            float size = float(Val(chosenText(2)));
            if (!(size > 0)) size = 12;
            if (size >= 20) size = 20;
            r.FontSize = size;
            break;
        }
        case fcColour:
            if (!takeColour(r, subKind, BackColour::Ask)) return 0;
            break;
        case fcBorder: r.Border = int16_t(chosen(4)); break;
        case fcVisible: r.Visible = chosen(5) == 0 ? kTrue : kFalse; break;
        default: return 0;
        }

        const std::optional<FormatTarget> target = AppContext::current().forms().format(formNo);
        if (!target || !target->apply) return 0;
        if (target->accepts && !target->accepts(recNo)) return 0;
        if (target->liveText)
            if (const std::optional<QString> text = target->liveText(recNo))
                r.Text = fixedWidth(rtrimBlanks(*text), FormatRecord::kTextWidth);
        target->apply(item, changeKind, subKind, r);
        if (!target->store) return 0;
        if (UpdateFormatRecord(r) == 0 && target->afterStore) target->afterStore(r);
        return 0;
    });
}

fformat1* OpenFormatDialog(int32_t formNo, int16_t item, std::optional<int16_t> recNo) {
    fformat1* f = Forms::get<fformat1>();
    if (recNo) f->txt[5]->setText(QString::number(*recNo));
    Forms::showForm(f);
    f->txt[3]->setText(QString::number(formNo));
    f->txt[4]->setText(QString::number(item));
    return f;
}

int16_t FontInFormatList(const QString& name) {
    try {
        const fformat1* f = Forms::get<fformat1>();
        QStringList names;
        for (int i = 0; i < f->cmb[0]->count(); ++i) names << f->cmb[0]->itemText(i);
        return fmtlists::NameInList(names, name);
    } catch (...) {
        return 1;
    }
}
