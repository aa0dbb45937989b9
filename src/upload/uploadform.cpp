/*
 * Gives the form's lists their starting tool tips and hands out the file tables, ending in a
 * routine failure while none have been stored.
 */
#include "uploadform.h"

#include "platform/vbtext.h"
#include "suite/mtrap.h"

const DataTables& UploadForm::dataTables() const {
    if (!tables) fail();
    return *tables;
}

UploadForm::UploadForm() {
    cmbclass.toolTip = QStringLiteral("Class");
    cmbsub.toolTip = QStringLiteral("Subject");
    cmbuno.toolTip = QStringLiteral("Lesson No");
    cmbpno.toolTip = QStringLiteral("FromPageNumber");
    cmbtopage.toolTip = QStringLiteral("To Page");
    cmberrpno.toolTip = QStringLiteral("Checked Page-Lesson Numbers");
}
