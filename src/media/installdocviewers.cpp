#include "installdocviewers.h"

#include "f1212hlp.h"
#include "fexeltbl.h"
#include "fwordpad.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"

namespace {
// An opener's period: its minutes go into the box; the count-down runs only when kept.
void startPeriod(CountdownPanel* cd, const QString& minutes, bool keepCountdown) {
    if (!minutes.isEmpty()) cd->countdown.startPeriod(minutes, keepCountdown);
    else if (!keepCountdown) cd->countdown.Timerorv.stop();
}
} // namespace

void InstallDocumentViewers(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::viewerRequested, &ctx,
                     [](AppContext::Viewer v, const QString& path, const QString& minutes, bool keepCountdown, QObject* opener) {
        switch (v) {
        case AppContext::Viewer::Documents: {
            // Listed only: the document opens when the user picks it.
            fwordpad* w = plat::Forms::showOverAsker<fwordpad>(opener);
            startPeriod(w->cd, minutes, keepCountdown);
            w->cmbdoc->addItem(plat::trimBlanks(path));
            break;
        }
        case AppContext::Viewer::Tables: {
            fexeltbl* w = plat::Forms::showOverAsker<fexeltbl>(opener);
            startPeriod(w->cd, minutes, keepCountdown);
            w->cmbexel->addItem(plat::trimBlanks(path));
            break;
        }
        case AppContext::Viewer::FormatsHelp: plat::Forms::show<f1212hlp>(); break;
        default: break;
        }
    });
}
