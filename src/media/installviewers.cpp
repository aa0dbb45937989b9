#include "installviewers.h"

#include "f1206pic.h"
#include "f1207vid.h"
#include "f1219pdf.h"
#include "frmtest.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"

using namespace plat;

namespace {
// Loaded, listed, then shown at its own size; a picture that cannot be loaded leaves the window
// as it was (and unopened if it was not open).
void openPicture(const QString& path) {
    const bool wasLoaded = Forms::isLoaded<f1206pic>();
    f1206pic* w = Forms::get<f1206pic>();
    w->setStretch(false);
    if (w->ShowPictureFile(path) != 0) {
        if (!wasLoaded) Forms::unload(w);
        return;
    }
    w->cmbpic->addItem(trimBlanks(path));
    w->cmbpic->setCurrentIndex(w->cmbpic->count() - 1);
    Forms::showForm(w);
    w->showOwnSizeCentred();
}

// Listed, shown and played, and left open: no count-down, no self-closing timer.
void openVideo(const QString& path) {
    f1207vid* w = Forms::show<f1207vid>();
    w->cmbavi->addItem(trimBlanks(path));
    w->cmbavi->setCurrentIndex(w->cmbavi->count() - 1);
    w->PlayVideoFile(path);
    w->Timer1.stop();
    w->countdown.Timerorv.stop();
}
} // namespace

void InstallPictureViewers(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::viewerRequested, &ctx, [](AppContext::Viewer v, const QString& path) {
        switch (v) {
        case AppContext::Viewer::Pictures: openPicture(path); break;
        case AppContext::Viewer::Video: openVideo(path); break;
        case AppContext::Viewer::Pdf: Forms::show<f1219pdf>()->listAndOpen(path); break;
        case AppContext::Viewer::Explorer: Forms::show<frmtest>(); break;
        default: break;  // the documents and help windows have their own
        }
    });
}
