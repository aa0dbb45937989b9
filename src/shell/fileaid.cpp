/*
 * Brings up the FILE AID window, storing a chosen drive in its table first.
 */
#include "fileaid.h"

#include "fcomdba.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mconfig.h"

void ShowFileAid(AppContext& ctx, const QString& newDrive) {
    FileAidTable& t = ctx.fileAidTable();
    fcomdba* f = plat::Forms::get<fcomdba>(ctx);
    // An empty but non-null drive still counts as chosen.
    if (!newDrive.isNull()) {
        t.setTxtnewdrv(plat::trimBlanks(newDrive));
        f->showTable();
    }
    plat::Forms::showForm(f);
}
