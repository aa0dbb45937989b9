#include "subjectfolder.h"

#include "platform/drivepaths.h"
#include "platform/vbtext.h"
#include "msettings.h"
#include "mtrap.h"

namespace {
constexpr int16_t kSubjectNamesRecord = 96, kSubjects = 13, kNameWidth = 15;
}

int16_t GetSubjectFolder(const FileAidTable& aid, QString& name, int16_t subject) {
    return Trapped("1214:1", trap::message(), [&]() -> int16_t {
        FormatRecord r;
        r.RecNo = kSubjectNamesRecord;
        if (ReadFormatRecord(aid, r) != 0) fail();
        for (int i = 1; i <= kSubjects; ++i) {
            if (i != subject) continue;
            const QString piece = plat::midStr(r.Text, kNameWidth * (i - 1) + 1, kNameWidth);
            // The name becomes part of a path: one folder, never a way out of it nor a wildcard.
            if (!plat::isFolderName(plat::trimBlanks(piece))) return 1;
            name = piece;
            return 0;
        }
        return 1;
    });
}
