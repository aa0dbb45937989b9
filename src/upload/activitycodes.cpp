/*
 * Shows the activity codes file as text in the upload editor and turns edited text back into a
 * full set of records. Listing leaves the record count in toPage, from which the upload works out
 * its limit. The upload reads one block from the head of the editor text, has SaveShownBlock write
 * it with records built here, and cuts that block from the editor when it is done.
 */
#include "activitycodes.h"

#include "specialdata.h"

#include "papers/activitycodefile.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <algorithm>

using namespace plat;

namespace {
using A = ActivityCodeRecord;
} // namespace

int16_t ListActivityCodes(UploadForm& f) {
    MessageRecord m;
    return Trapped(m, "1204:01", trap::message(), [&]() -> int16_t {
        const QString path = ActivityCodesPath();
        if (FileMissing(path) != 0) fail();
        RecordFile file;
        if (!file.open(path, A::kLength, RecordFile::NoCreate)) fail();
        bool damaged = false;
        const int32_t count = CheckedActivityCodeCount(file, damaged);
        f.toPage = count;
        for (int32_t n = 1; n <= count; ++n) {
            const A code = ReadActivityCodeAt(file, n);
            // In a damaged file a record is listed only when its stored number matches its place:
            // record 3 holding RecNo 7 is left out, though toPage still counts it.
            if (!damaged || code.RecNo == n) f.setEditor(f.txtmsg + rtrimBlanks(trimField(code.CodeText)) + u'#' + kCrLf);
        }
        return 0;
    });
}

int16_t UploadActivityCodes(UploadForm& f, const FileAidTable& aid, int32_t& limit) {
    f.waitShown = true;
    MessageRecord m;
    const int16_t result = Trapped(m, "01:39", trap::silent(), [&]() -> int16_t {
        limit = f.toPage + 2;
        SpecialBlock block;
        QString refusal;
        if (ReadSpecialBlock(f.txtmsg, skActivityCodes, block, refusal) != 0) {
            say(refusal);
            return 1;
        }
        // A block without entries writes nothing but is still cut from the editor below.
        if (!block.entries.isEmpty()) {
            const QString path = ActivityCodesPath();
            // A damaged file shown as such is written anew, as its box said; one damaged since it
            // was shown (or never shown) is not written over unasked: its damage is said.
            const bool shownDamaged = f.shownBlockFile == path && !f.shownBlock.bytes.isEmpty() &&
                                      !checkHeaderBytes(path, f.shownBlock.bytes, kActivityCodesHeader).ok();
            // Code k at record k, record 1 also the count: the codes as the headings form reads them.
            const QStringList codes = block.entries;
            // The header is read again here because the file may have changed since it was shown.
            // An empty result goes with the reason in `why`.
            const auto make = [codes, shownDamaged](RecordFile& held, QString& why) {
                if (const HeaderRead now = readHeader(held, kActivityCodesHeader); !now.ok() && !shownDamaged) {
                    why = now.damage() + QStringLiteral(": nothing was written. Open the activity codes again to see what "
                                                        "it holds; their upload writes it anew");
                    return QByteArray();
                }
                QByteArray out;
                for (int k = 1; k <= codes.size(); ++k) {
                    // Three codes give record 1 a Count of 3, and records 2 and 3 a Count of 0.
                    A r;
                    r.RecNo = k;
                    r.Count = k == 1 ? int32_t(codes.size()) : 0;
                    r.CodeText = codes.at(k - 1);
                    // The two letters head the text; the headings form compares them.
                    r.Code = leftStr(trimBlanks(r.CodeText), 2);
                    out += r.encode();
                }
                return out;
            };
            const int16_t saved = SaveShownBlock(f, aid, QStringLiteral("The activity codes list"), path, A::kLength, 1, make);
            if (saved != kSpecialWritten) return 1;
        }
        // Text after the block stays in the editor.
        f.setEditor(f.txtmsg.mid(block.length));
        return 0;
    });
    // Reached after a refusal too: its return leaves only the lambda.
    f.waitShown = false;
    return result;
}
