#include "mshell.h"

#include "platform/recordfile.h"
#include "platform/shownrecord.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

using namespace plat;

namespace {
// Only the name is shown and written: the record's look is FORMAT's, saved apart.
QList<std::pair<int, int>> besidesTheName(int recordLength) {
    constexpr int textEnd = FormatRecord::oText + FormatRecord::kTextWidth;
    return {{0, FormatRecord::oText}, {textEnd, std::max(0, recordLength - textEnd)}};
}

// The name a record holds, as the home screen loads it: a field of zeros or blanks holds none.
QString nameIn(const QByteArray& rec) {
    const QString text = getText(rec, FormatRecord::oText, FormatRecord::kTextWidth);
    return trimField(text).isEmpty() ? QString() : rtrimBlanks(text);
}
} // namespace

ShownRecord ReadUserName(QString& name) {
    name.clear();
    FileInfo fi;
    fi.CatalogIndex = 1;
    PopFileData(fi);
    RecordFile f;
    QByteArray rec;
    // A settings file that can't be read shows nothing: its save then says why.
    if (fi.RecordLength <= 0 || !f.open(fi.FullPath, fi.RecordLength, RecordFile::NoCreate) || !f.readHeld(kUserNameRecord, rec))
        return ShownRecord::neverShown(kUserNameRecord);
    name = nameIn(rec);
    return ShownRecord::asRead(kUserNameRecord, rec, besidesTheName(fi.RecordLength));
}

ShownSave SaveUserName(const FormatRecord& r, const ShownRecord& shown, bool overAnother, QString* why, QString* theirs) {
    MessageRecord m;
    ShownSave out = ShownSave::Failed;
    Trapped(m, "601:25", trap::silent(), [&]() -> int16_t {
        // The field keeps one byte a character: a name it cannot keep would come back as
        // question marks, so it is not stored at all.
        if (!fitsAnsi(r.Text)) fail(QStringLiteral("The name has a letter the settings file can't keep"));
        // Cut to the field, it would be stored as another name.
        if (rtrimBlanks(r.Text).size() > FormatRecord::kTextWidth)
            fail(QStringLiteral("The name is longer than the %1 characters the settings file keeps").arg(FormatRecord::kTextWidth));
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
        // Another copy's rename since the name was shown is never written over unasked.
        ShownRecord against = shownOf(shown, r.RecNo);
        if (against.isShown()) against.passing = besidesTheName(fi.RecordLength);
        const GuardedWrite w = writeIfAsShown(f, against, rec, overwriteIf(overAnother));
        if (w.result == GuardedWrite::Result::ChangedByAnother) {
            if (theirs) *theirs = nameIn(w.theirs);
            out = ShownSave::ChangedByAnother;
            return 0;
        }
        if (!w.written()) fail(w.message);
        out = ShownSave::Saved;
        return 0;
    });
    if (out == ShownSave::Failed && why) *why = m.MessageText;
    return out;
}
