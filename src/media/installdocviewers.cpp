#include "installdocviewers.h"

#include "f1212hlp.h"
#include "fexeltbl.h"
#include "fwordpad.h"
#include "platform/ui/forms.h"
#include "platform/ui/keepkeys.h"
#include "platform/vbtext.h"

namespace {
// An opener's period: its minutes go into the box; the count-down runs only when kept.
void startPeriod(CountdownPanel* cd, const QString& minutes, bool keepCountdown) {
    if (!minutes.isEmpty()) cd->countdown.startPeriod(minutes, keepCountdown);
    else if (!keepCountdown) cd->countdown.Timerorv.stop();
}

// A period's document reaches the class only once read; otherwise the period is told why and
// nothing is shown.
void presentPeriodDocument(AppContext& ctx, plat::Opener opener, const QString& path, const QString& minutes, bool keepCountdown) {
    fwordpad* w = plat::Forms::get<fwordpad>();
    QString cause;
    if (!w->presentDocument(path, &cause).isEmpty()) {
        ctx.refuseViewerRequest(cause);
        if (!w->isVisible()) plat::Forms::unload(w);
        return;
    }
    plat::presentOver(opener, w, nullptr);
    startPeriod(w->cd, minutes, keepCountdown);
}
} // namespace

void InstallDocumentViewers(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::viewerRequested, &ctx,
                     [&ctx](AppContext::Viewer v, const QString& path, const QString& minutes, bool keepCountdown, plat::Opener opener) {
        switch (v) {
        case AppContext::Viewer::Documents: {
            if (ctx.requestedByTimer()) {
                presentPeriodDocument(ctx, opener, path, minutes, keepCountdown);
                break;
            }
            // Listed only: the document opens when the user picks it.
            fwordpad* w = plat::Forms::showOver<fwordpad>(opener);
            startPeriod(w->cd, minutes, keepCountdown);
            w->cmbdoc->addItem(plat::trimBlanks(path));
            break;
        }
        case AppContext::Viewer::Tables: {
            fexeltbl* w = plat::Forms::get<fexeltbl>();
            if (ctx.requestedByTimer()) plat::presentOver(opener, w, nullptr);
            else plat::Forms::showOver(opener, w);
            startPeriod(w->cd, minutes, keepCountdown);
            w->cmbexel->addItem(plat::trimBlanks(path));
            break;
        }
        case AppContext::Viewer::FormatsHelp: plat::Forms::showOver<f1212hlp>(opener); break;
        default: break;
        }
    });
}
