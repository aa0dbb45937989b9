/*
 * Provides one of the FORMAT dialogs that work through a format record. The constructor fills the
 * pick lists, pick hands a choice to pickRecord with this dialog's rules, and OpenFormatDialog
 * fills the caller boxes that those picks read.
 */
#include "fformat1.h"

#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"

using namespace plat;

fformat1::fformat1(AppContext& ctx) : FormatDialog(ctx, FormatDialogKind::fformat1, QStringLiteral("fformat1"), QStringLiteral("FORMAT"),
                                    {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("999")}) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    cmb[3]->setToolTip(QStringLiteral("Only Few Colors are Available"));
    fillLists();
}

void fformat1::pick(int16_t list) {
    pickRecord(list, {.trimFontName = true, .boundedSize = true, .back = BackColour::Ask, .bordersApply = true,
                      .dispatch = Dispatch::AsTheScreenSays});
}

fformat1* OpenFormatDialog(AppContext& ctx, QWidget& opener, int32_t formNo, int16_t item, std::optional<int16_t> recNo) {
    fformat1* f = Forms::get<fformat1>(ctx);
    if (recNo) f->txt[5]->setText(QString::number(*recNo));
    Forms::showOver(opener, f);
    f->txt[3]->setText(QString::number(formNo));
    f->txt[4]->setText(QString::number(item));
    // A record box that cannot be read as a 16-bit number counts as 0, which showStoredLook takes
    // as no record. When recNo is absent the box keeps its text, which starts as "999".
    f->showStoredLook(plat::toInt16(plat::Val(f->txt[5]->text())).value_or(0));
    return f;
}

int16_t FontInFormatList(AppContext& ctx, const QString& name) {
    return FontInDialogList([&ctx]() -> FormatDialog* { return Forms::get<fformat1>(ctx); }, name);
}
