#include "mshell.h"

#include "platform/recordfile.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

using namespace plat;

uint8_t SaveUserName(const FormatRecord& r, QString* why) {
    MessageRecord m;
    const int16_t result = Trapped(m, "601:25", trap::silent(), [&]() -> int16_t {
        // The field keeps one byte a character: a name it cannot keep would come back as
        // question marks, so it is not stored at all.
        if (!fitsAnsi(r.Text)) fail(QStringLiteral("The name has a letter the settings file can't keep"));
        FileInfo fi;
        fi.CatalogIndex = 1;
        PopFileData(fi);
        RecordFile f;
        // The settings file comes with the installed data; a missing one is not made here.
        if (!f.open(fi.FullPath, fi.RecordLength, RecordFile::NoCreate) || !f.lock()) fail(f.error());
        if (const QString refused = SettingsWriteRefusal(fi.FullPath, f.size(), fi.RecordLength); !refused.isEmpty())
            fail(refused);
        QByteArray rec;
        if (!f.read(r.RecNo, rec)) fail(f.error());
        putText(rec, FormatRecord::oText, FormatRecord::kTextWidth, r.Text);
        if (!f.write(r.RecNo, rec)) fail(f.error());
        return 0;
    });
    if (result != 0 && why) *why = m.MessageText;
    return static_cast<uint8_t>(result);
}
