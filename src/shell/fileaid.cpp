#include "fileaid.h"

#include "fcomdba.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/mconfig.h"
#include "suite/appcontext.h"

void ShowFileAid(const QString& newDrive) {
    fcomdba* f = plat::Forms::get<fcomdba>();
    if (!newDrive.isNull()) {
        AppContext::current().fileAidTable().setTxtnewdrv(plat::trimBlanks(newDrive));
        f->showTable();
    }
    plat::Forms::showForm(f);
}
