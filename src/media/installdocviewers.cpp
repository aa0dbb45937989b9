#include "installdocviewers.h"

#include "f1212hlp.h"
#include "fexeltbl.h"
#include "fwordpad.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"

void InstallDocumentViewers(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::viewerRequested, &ctx, [](AppContext::Viewer v, const QString& path) {
        switch (v) {
        case AppContext::Viewer::Documents:
            // Listed only: the document opens when the user picks it.
            plat::Forms::show<fwordpad>()->cmbdoc->addItem(plat::trimBlanks(path));
            break;
        case AppContext::Viewer::Tables:
            plat::Forms::show<fexeltbl>()->cmbexel->addItem(plat::trimBlanks(path));
            break;
        case AppContext::Viewer::FormatsHelp: plat::Forms::show<f1212hlp>(); break;
        default: break;
        }
    });
}
