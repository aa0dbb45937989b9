#include "installviewers.h"

#include "f1206pic.h"
#include "f1207vid.h"
#include "f1219pdf.h"
#include "frmtest.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"

using namespace plat;

namespace {
// An opener's minutes go into the box and start the period again; the count-down runs on only
// when the opener keeps it.
void setCountdown(PeriodCountdown& cd, const QString& minutes, bool keepCountdown) {
    if (!minutes.isEmpty()) cd.startPeriod(minutes, keepCountdown);
    else if (!keepCountdown) cd.Timerorv.stop();
}

// Listed and loaded, then shown in front: a file that cannot be shown says why in its own box
// first, so that the window comes up after the box has gone and gives the focus back, not
// behind the window that opened it. The picture window is placed at its own size once shown.
void openPicture(AppContext& ctx, const QString& path, const QString& minutes, bool keepCountdown) {
    f1206pic* w = Forms::get<f1206pic>(ctx);
    w->setStretch(false);
    w->cmbpic->addItem(trimBlanks(path));
    w->cmbpic->setCurrentIndex(w->cmbpic->count() - 1);
    w->ShowPictureFile(path);
    Forms::showForm(w);
    w->showOwnSizeCentred();
    setCountdown(w->countdown, minutes, keepCountdown);
}

// Listed, played and shown, and left open: no self-closing timer.
void openVideo(AppContext& ctx, const QString& path, const QString& minutes, bool keepCountdown) {
    f1207vid* w = Forms::get<f1207vid>(ctx);
    w->cmbavi->addItem(trimBlanks(path));
    w->cmbavi->setCurrentIndex(w->cmbavi->count() - 1);
    w->PlayVideoFile(path);
    Forms::showForm(w);
    w->Timer1.stop();
    setCountdown(w->countdown, minutes, keepCountdown);
}

void openPdf(const QString& path, const QString& minutes, bool keepCountdown) {
    f1219pdf* w = Forms::get<f1219pdf>();
    setCountdown(w->countdown, minutes, keepCountdown);
    w->listAndOpen(path);
    Forms::showForm(w);
}
} // namespace

void OpenPictureViewer(AppContext& ctx, AppContext::Viewer v, const QString& path, const QString& minutes, bool keepCountdown) {
    switch (v) {
    case AppContext::Viewer::Pictures: openPicture(ctx, path, minutes, keepCountdown); break;
    case AppContext::Viewer::Video: openVideo(ctx, path, minutes, keepCountdown); break;
    case AppContext::Viewer::Pdf: openPdf(path, minutes, keepCountdown); break;
    case AppContext::Viewer::Explorer: Forms::show<frmtest>(); break;
    default: break;  // the documents and help windows have their own
    }
}

void InstallPictureViewers(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::viewerRequested, &ctx,
                     [&ctx](AppContext::Viewer v, const QString& path, const QString& minutes, bool keepCountdown) {
                         OpenPictureViewer(ctx, v, path, minutes, keepCountdown);
                     });
}
