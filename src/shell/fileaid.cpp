#include "fileaid.h"

#include "fcomdba.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/mconfig.h"

void ShowFileAid(FileAidTable& t, const QString& newDrive) {
    fcomdba* f = plat::Forms::get<fcomdba>();
    if (!newDrive.isNull()) {
        t.setTxtnewdrv(plat::trimBlanks(newDrive));
        f->showTable();
    }
    plat::Forms::showForm(f);
}
