#include "fileaid.h"

#include "fcomdba.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/mconfig.h"

void ShowFileAid(const QString& newDrive) {
    fcomdba* f = plat::Forms::get<fcomdba>();
    if (!newDrive.isNull()) {
        FileAidTable::instance().setTxtnewdrv(plat::trimBlanks(newDrive));
        f->showTable();
    }
    plat::Forms::showForm(f);
}
