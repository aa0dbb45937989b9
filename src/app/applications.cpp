#include "applications.h"

#include "books/f1205bks.h"
#include "reader/f1209spk.h"
#include "dictionary/f0601dic.h"
#include "dictionary/installdicextras.h"
#include "formats/fformat1.h"
#include "formats/installformats.h"
#include "media/installviewers.h"
#include "media/installdocviewers.h"
#include "papers/f0904mnu.h"
#include "papers/paperscreens.h"
#include "platform/ui/forms.h"
#include "platform/ui/keepkeys.h"
#include "platform/vbtext.h"
#include "reader/f1208spk.h"
#include "qbank/f1203qab.h"
#include "shell/f10013hom.h"
#include "shell/homeformat.h"
#include "shell/mshell.h"
#include "suite/appcontext.h"
#include "teaching/f1304orv.h"
#include "teaching/f1311orj.h"
#include "upload/fuploadd.h"

#include <QApplication>

namespace {
constexpr int32_t kHomeForm = 10013;
constexpr int16_t kHomeItem = 1;

// The home screen's user name opens fformat1 for record 79 after a Yes to "Do You Want To
// Edit?", and its applier joins the form-number table under 10013.
void ConnectHomeFormat(AppContext& ctx) {
    FormatTarget home;
    home.apply = [&ctx](int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r) {
        return ApplyHomeFormat(ctx, item, changeKind, subKind, r);
    };
    // The name as stored (another copy's rename included); none stored leaves the label's own.
    home.afterStore = [&ctx](const FormatRecord& r) {
        if (const QString name = plat::trimBlanks(r.Text); !name.isEmpty()) ShowHomeUserName(ctx, name);
    };
    ctx.forms().setFormat(kHomeForm, home);
    QObject::connect(&ctx, &AppContext::userNameFormatRequested, &ctx,
                     [&ctx](plat::Opener opener) { OpenFormatDialog(ctx, opener.window(), kHomeForm, kHomeItem, kUserNameRecord); });
    // A window the home screen opened goes back there when it closes.
    QObject::connect(&ctx, &AppContext::returnRequested, &ctx, [&ctx](int32_t formNo) {
        if (formNo == kHomeForm) plat::Forms::show<f10013hom>(ctx);
    });
}
} // namespace

void ConnectApplications(AppContext& ctx) {
    // A viewer a period brings up stands in front but leaves the keyboard with a window being
    // typed in; connected first, so that it knows that window before any viewer shows.
    QObject::connect(&ctx, &AppContext::viewerRequested, &ctx, [&ctx] {
        if (ctx.requestedByTimer()) plat::keepKeyboardWith(plat::typingWindow());
    });
    InstallEBooks(ctx);
    InstallPictureViewers(ctx);
    InstallDictionary(ctx);
    InstallDictionaryExtras(ctx);
    InstallDocumentViewers(ctx);
    InstallFormats();
    ConnectHomeFormat(ctx);
    InstallTimeTables(ctx);
    InstallTeaching(ctx);
    InstallReader(ctx);
    InstallPreparation(ctx);
    InstallPapers(ctx);
    InstallUpload(ctx);
    InstallPaperWindows(ctx);
}
