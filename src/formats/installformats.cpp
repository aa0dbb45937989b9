/*
 * Ties the home screen's user name label to the format dialog. One target under form 10013 applies
 * a record's look, reads the label's live text and puts a stored name back on it, while a signal
 * from the context opens the dialog.
 */
#include "installformats.h"

#include "formats/fformat1.h"
#include "suite/appcontext.h"
#include "formats/formatwidgets.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "shell/f10013hom.h"
#include "shell/homeformat.h"

namespace {
constexpr int32_t kHomeForm = 10013;
constexpr int16_t kHomeItem = 1, kUserNameRecord = 79;

QLabel* userNameLabel() { return plat::Forms::get<f10013hom>()->lblsol[1]; }
} // namespace

void InstallFormats(AppContext& ctx) {
    fmtui::InstallFontFaces();

    FormatTarget home;
    home.apply = ApplyHomeFormat;
    // The stored name follows the label, so a look chosen later keeps the name.
    home.liveText = [](int16_t) { return std::optional<QString>(userNameLabel()->text()); };
    home.afterStore = [](const FormatRecord& r) { userNameLabel()->setText(plat::trimBlanks(r.Text)); };
    ctx.forms().setFormat(kHomeForm, home);
    // The context is sender and receiver both, so the connection ends with it.
    QObject::connect(&ctx, &AppContext::userNameFormatRequested, &ctx,
                     [] { OpenFormatDialog(kHomeForm, kHomeItem, kUserNameRecord); });
}
