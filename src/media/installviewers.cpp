#include "installviewers.h"

#include "f1206pic.h"
#include "f1207vid.h"
#include "f1219pdf.h"
#include "frmtest.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/keepkeys.h"
#include "platform/ui/qtdialogs.h"
#include "platform/vbtext.h"

using namespace plat;

namespace {
// An opener's minutes go into the box and start the period again; the count-down runs on only
// when the opener keeps it.
void setCountdown(PeriodCountdown& cd, const QString& minutes, bool keepCountdown) {
    if (!minutes.isEmpty()) cd.startPeriod(minutes, keepCountdown);
    else if (!keepCountdown) cd.Timerorv.stop();
}

// A window a period asked for that could not load its file is not left loaded unseen.
void dropIfUnseen(QWidget* w) {
    if (!w->isVisible()) Forms::unload(w);
}

// What a viewer could not load is said at the viewer: the box stands over it, titled by it.
void sayAtViewer(QWidget* w, const QString& why) {
    const AskingAbout at(w);
    say(why);
}

// Listed, loaded and shown in front. A period's picture reaches the class only once loaded;
// otherwise the period is told why and nothing is shown. A user's opener sees the window on its
// path, the pane saying why there is no picture, and the box over it. The picture window is
// placed at its own size once shown.
void openPicture(AppContext& ctx, plat::Opener opener, const QString& path, const QString& minutes, bool keepCountdown) {
    f1206pic* w = Forms::get<f1206pic>(ctx);
    w->setStretch(false);
    const bool byTimer = ctx.requestedByTimer();
    QString why;
    if (byTimer) {
        QString cause;
        why = w->LoadPictureFile(path, &cause);
        if (!why.isEmpty()) {
            ctx.refuseViewerRequest(cause);
            dropIfUnseen(w);
            return;
        }
    }
    w->cmbpic->addItem(trimBlanks(path));
    w->cmbpic->setCurrentIndex(w->cmbpic->count() - 1);
    if (!byTimer) why = w->LoadPictureFile(path);
    presentOver(opener, w, nullptr);
    if (why.isEmpty() || !w->showUnreadable(why)) w->showOwnSizeCentred();
    setCountdown(w->countdown, minutes, keepCountdown);
    if (!why.isEmpty()) sayAtViewer(w, why);
}

// Listed, played and shown, and left open: no self-closing timer. A period's clip that can be
// known unplayable (empty, text, refused at once by the player) is not shown: the period is told.
void openVideo(AppContext& ctx, plat::Opener opener, const QString& path, const QString& minutes, bool keepCountdown) {
    f1207vid* w = Forms::get<f1207vid>(ctx);
    if (ctx.requestedByTimer()) {
        if (const QString problem = MediaFileProblem(path); !problem.isEmpty()) {
            ctx.refuseViewerRequest(problem);
            dropIfUnseen(w);
            return;
        }
        if (const QString why = w->LoadVideoFile(path); !why.isEmpty()) {
            w->mnustop_Click();
            ctx.refuseViewerRequest(why);
            dropIfUnseen(w);
            return;
        }
        w->cmbavi->addItem(trimBlanks(path));
        w->cmbavi->setCurrentIndex(w->cmbavi->count() - 1);
    } else {
        w->cmbavi->addItem(trimBlanks(path));
        w->cmbavi->setCurrentIndex(w->cmbavi->count() - 1);
        w->PlayVideoFile(path);
    }
    presentOver(opener, w, nullptr);
    w->Timer1.stop();
    setCountdown(w->countdown, minutes, keepCountdown);
}

// A period's document is shown only once loaded; a user's opener sees the window and the box
// over it.
void openPdf(AppContext& ctx, plat::Opener opener, const QString& path, const QString& minutes, bool keepCountdown) {
    f1219pdf* w = Forms::get<f1219pdf>();
    QString cause;
    const QString why = w->listAndLoad(path, &cause);
    if (!why.isEmpty() && ctx.requestedByTimer()) {
        ctx.refuseViewerRequest(cause);
        dropIfUnseen(w);
        return;
    }
    setCountdown(w->countdown, minutes, keepCountdown);
    presentOver(opener, w, nullptr);
    if (!why.isEmpty()) sayAtViewer(w, why);
}
} // namespace

void OpenPictureViewer(AppContext& ctx, plat::Opener opener, AppContext::Viewer v, const QString& path, const QString& minutes,
                       bool keepCountdown) {
    switch (v) {
    case AppContext::Viewer::Pictures: openPicture(ctx, opener, path, minutes, keepCountdown); break;
    case AppContext::Viewer::Video: openVideo(ctx, opener, path, minutes, keepCountdown); break;
    case AppContext::Viewer::Pdf: openPdf(ctx, opener, path, minutes, keepCountdown); break;
    case AppContext::Viewer::Explorer: Forms::showOver<frmtest>(opener); break;
    default: break;  // the documents and help windows have their own
    }
}

void InstallPictureViewers(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::viewerRequested, &ctx,
                     [&ctx](AppContext::Viewer v, const QString& path, const QString& minutes, bool keepCountdown, plat::Opener opener) {
                         OpenPictureViewer(ctx, opener, v, path, minutes, keepCountdown);
                     });
}
