/*
 * Reads the activity codes file and turns its fixed-length records into structs and back. Callers
 * get either the list of codes, from the file or, where there is none, from a built-in table, or
 * one record by its number. Both ways open the file anew, read through ReadActivityCodeAt and run
 * inside Trapped, where fail() gives up the read.
 */
#include "activitycodefile.h"

#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <algorithm>

using namespace plat;

namespace {
using A = ActivityCodeRecord;
constexpr int kCatalogEntry = 15;
} // namespace

QString ActivityCodesPath() {
    FileInfo fi;
    fi.CatalogIndex = kCatalogEntry;
    PopFileData(fi);
    return trimBlanks(fi.FullPath);
}

ActivityCodeRecord ReadActivityCodeAt(RecordFile& file, int32_t n) {
    QByteArray b;
    // The range is tested first, so a number outside 1 to 32767 never reaches the file; fail()
    // does not return, so decode sees only bytes that were read.
    if (n < 1 || n > 32767 || !file.read(n, b)) fail(file.error());
    return A::decode(b);
}

ActivityCodeRecord ActivityCodeRecord::decode(const QByteArray& bytes) {
    // Short input is filled with zeros and long input cut, so that b is exactly one record long.
    const QByteArray b = bytes.leftJustified(kLength, '\0', true);
    A r;
    r.RecNo = getI32(b, oRecNo);
    r.Count.m_value = getI32(b, oCount);
    r.Code = getText(b, oCode, wCode);
    r.CodeText = getText(b, oCodeText, wCodeText);
    r.Spare = b.mid(oSpare, wSpare);
    return r;
}

QByteArray ActivityCodeRecord::encode() const {
    QByteArray b(kLength, '\0');
    putI32(b, oRecNo, RecNo);
    putI32(b, oCount, Count.m_value);
    putText(b, oCode, wCode, Code);
    putText(b, oCodeText, wCodeText, CodeText);
    // Spare goes back as it was read, cut or filled to wSpare so that the record keeps its length.
    b.replace(oSpare, wSpare, Spare.leftJustified(wSpare, '\0', true));
    return b;
}

const QStringList& ActivityCodeTable() {
    static const QStringList table = [] {
        const char* const rows[] = {
            "AD:Add", "DI:Divide", "SU:Subtract", "MU:Multiply", "AN:Antonym", "AU:Audio", "AV:Active voice",
            "BL:Blank", "CP:Copy", "DS:Direct Speech", "IP:Important Point", "MF:Male or Female", "LA:Long Answer",
            "LQ:Long Question", "LE:Lesson", "MA:Matching", "MC:Multiple Choice", "ME:Meanings",
            "MI:Missing Letters", "MS:Message", "NI:Nil", "OS:Out of syllabus", "PA:Para", "PG:Page",
            "PI:Picture", "PM:Picture Message", "PS:Singular or Plural", "RE:Read", "SA:Short Answer",
            "SE:Sentence", "SL:Spell", "SP:Speak Page", "SP:Speak Words", "SQ:Short Question", "SU:Subject",
            "SY:Synonym", "TF:True or False", "TR:Trace", "VI:Video", "VM:Video Message", "WD:Word Power",
            "WR:Write", "YO:Your Own", "XX:Dummy/Skip ", "DO:Document ", "TA:Tables ", "NC:NewCode "};
        QStringList out;
        // Each row is brought to a width of 30; LoadActivityCodes trims it again.
        for (const char* r : rows) out << fixedWidth(QString::fromLatin1(r), 30);
        return out;
    }();
    return table;
}

int16_t CheckActivityFile() {
    if (FileMissing(ActivityCodesPath()) != 0) {
        say(QStringLiteral("ActivityCodes File Not Found"));
        return 1;
    }
    return 0;
}

int32_t CheckedActivityCodeCount(RecordFile& file, bool& damaged) {
    const HeaderRead head = readHeader(file, kActivityCodesHeader);
    // With a bad header there is no count to go by, so the number of whole records stands in,
    // capped at INT32_MAX, and damaged tells the caller to check each record.
    damaged = !head.ok();
    if (head.ok()) return int32_t(head.header()->count());
    say(head.damage() + QStringLiteral(".\r\nThe codes its records hold are listed; an upload of the activity codes "
                                       "writes the file anew."));
    return int32_t(qMin<int64_t>(file.wholeRecords(), INT32_MAX));
}

int16_t LoadActivityCodes(QStringList& items) {
    MessageRecord m;
    return Trapped(m, "1204:02", trap::silent(), [&]() -> int16_t {
        const QString path = ActivityCodesPath();
        if (FileMissing(path) != 0) {
            for (const QString& row : ActivityCodeTable()) items << trimBlanks(row);
            return 0;
        }
        RecordFile file;
        if (!file.open(path, A::kLength, RecordFile::NoCreate)) fail();
        bool damaged = false;
        const int32_t count = CheckedActivityCodeCount(file, damaged);
        for (int32_t n = 1; n <= count; ++n) {
            const A code = ReadActivityCodeAt(file, n);
            // In a damaged file a record is listed only if its own number matches its place; with
            // a good header every record is. Items are appended as they are read, so a failure
            // midway leaves the earlier ones in the list.
            if (!damaged || code.RecNo == n) items << trimBlanks(trimField(code.CodeText));
        }
        return 0;
    });
}

int16_t ReadActivityCode(ActivityCodeRecord& r) {
    const QString path = ActivityCodesPath();
    if (FileMissing(path) != 0) {
        MessageRecord m;
        m.MessageText = QStringLiteral("Activity Codes File(") + path + QStringLiteral(")Not Found");
        ShowMessage(m);
        return 1;
    }
    MessageRecord m;
    return Trapped(m, "1204:04", trap::message(), [&]() -> int16_t {
        RecordFile file;
        if (!file.open(path, A::kLength, RecordFile::NoCreate)) fail();
        // The caller must set r.RecNo: it picks the record, and r is overwritten only once the
        // read has worked.
        r = ReadActivityCodeAt(file, r.RecNo);
        return 0;
    });
}
