#include "msettings.h"

#include "mcomdba.h"
#include "mcommod1.h"
#include "mconfig.h"
#include "mtrap.h"
#include "platform/recordfile.h"
#include "platform/shownrecord.h"
#include "platform/vbtext.h"

#include <algorithm>

using namespace plat;

QByteArray FormatRecord::freshBytes() {
    QByteArray b(kLength, '\0');
    b.replace(2, 20, QByteArray(20, ' '));
    b[272] = ' ';
    b.replace(295, 5, QByteArray(5, ' '));
    return b;
}

FormatRecord FormatRecord::decode(const QByteArray& bytes) {
    FormatRecord r;
    r.raw = bytes.left(kLength);
    if (r.raw.size() < kLength) r.raw.append(QByteArray(kLength - r.raw.size(), '\0'));
    r.RecNo = getI16(r.raw, oRecNo);
    r.Text = getText(r.raw, oText, kTextWidth);
    r.FontName = getText(r.raw, oFontName, kFontNameWidth);
    r.FontSize = getF32(r.raw, oFontSize);
    r.Bold = getI16(r.raw, oBold);
    r.Italic = getI16(r.raw, oItalic);
    r.Underline = getI16(r.raw, oUnderline);
    r.ForeColor = getI32(r.raw, oForeColor);
    r.BackColor = getI32(r.raw, oBackColor);
    r.ColorKind = getI16(r.raw, oColorKind);
    r.ChangeKind = getI16(r.raw, oChangeKind);
    r.Visible = getI16(r.raw, oVisible);
    r.Border = getI16(r.raw, oBorder);
    return r;
}

QByteArray FormatRecord::encode() const {
    QByteArray b = raw.left(kLength);
    if (b.size() < kLength) b.append(QByteArray(kLength - b.size(), '\0'));
    putI16(b, oRecNo, RecNo);
    putText(b, oText, kTextWidth, Text);
    putText(b, oFontName, kFontNameWidth, FontName);
    putF32(b, oFontSize, FontSize);
    putI16(b, oBold, Bold);
    putI16(b, oItalic, Italic);
    putI16(b, oUnderline, Underline);
    putI32(b, oForeColor, ForeColor);
    putI32(b, oBackColor, BackColor);
    putI16(b, oColorKind, ColorKind);
    putI16(b, oChangeKind, ChangeKind);
    putI16(b, oVisible, Visible);
    putI16(b, oBorder, Border);
    return b;
}

float ShownFontSize(float stored) {
    if (!(stored > 0)) return stored;
    return std::clamp(stored, float(kMinFontSize), float(kMaxFontSize));
}

float RowFontSize(float size) {
    if (!(size > 0)) return 12;
    return size >= 20 ? 20 : size;
}

bool IsDataTextRecord(int16_t recNo) { return recNo == 1 || (recNo >= 96 && recNo <= 98) || recNo == 111; }

namespace {
// Each routine reports its failure its own way through the pop-up; given `why`, it reports
// nothing and leaves the cause, naming the file, there for the caller's box.
trap::How reported(QString* why) { return why ? trap::silent() : trap::message(); }
int16_t keptFor(QString* why, const MessageRecord& m, int16_t result) {
    if (why && result != 0 && why->isEmpty()) *why = m.MessageText;
    return result;
}

int16_t formatFilePath(const FileAidTable& aid, FileInfo& fi, QString* why) {
    MessageRecord m;
    return keptFor(why, m, Trapped(m, "com1:10", reported(why), [&]() -> int16_t {
        const QString path = aid.path(28);
        if (FileMissing(path) == 1) {
            m.MessageText = QStringLiteral("File ( ") + path + QStringLiteral(" ) Not Found");
            if (!why) m.Result = ShowMessage(m);
            return 1;
        }
        fi.FullPath = path;
        fi.RecordLength = aid.recordLength(28);
        return 0;
    }));
}

int16_t readFormatFrom(FileInfo& fi, FormatRecord& r, QString* why) {
    MessageRecord m;
    m.SubCode = QStringLiteral("01");
    return keptFor(why, m, Trapped(m, "com1:09", reported(why), [&]() -> int16_t {
        RecordFile f;
        fi.FileNumber = 1;
        const int16_t recNo = r.RecNo;
        QByteArray bytes;
        if (!f.open(fi.FullPath, fi.RecordLength, RecordFile::NoCreate) || !f.read(recNo, bytes)) fail(f.error());
        r = FormatRecord::decode(bytes);
        return 0;
    }));
}
} // namespace

int16_t ReadFormatRecord(const FileAidTable& aid, FormatRecord& r, QString* why) {
    if (why) why->clear();
    FileInfo fi;
    if (formatFilePath(aid, fi, why) == 1) return 1;
    return readFormatFrom(fi, r, why);
}

namespace {
// Record r as the settings file takes it, under the lock `f` holds: its change-kind bytes hold
// its number, and record 78 keeps its password fields. A failure throws, naming the file.
QByteArray settingsRecordBytes(RecordFile& f, const FileInfo& fi, FormatRecord& r) {
    // A file cut before its password record is whole would have the record's missing bytes,
    // the protection flag among them, written as zeros.
    if (const QString refused = SettingsWriteRefusal(fi.FullPath, f.size(), fi.RecordLength); !refused.isEmpty())
        fail(refused);
    r.ChangeKind = r.RecNo;
    QByteArray bytes = r.encode();
    if (r.RecNo == MasterRecord::kRecordNumber) {
        // The access password and the protection flag belong to the master record, not to a format.
        QByteArray stored;
        if (!f.read(r.RecNo, stored)) fail(f.error());
        // Records of another configured length: what lies beyond them is cut on write anyway.
        if (stored.size() < FormatRecord::kLength) stored.append(QByteArray(FormatRecord::kLength - stored.size(), '\0'));
        bytes.replace(MasterRecord::kPasswordOffset, MasterRecord::kPasswordWidth,
                      stored.mid(MasterRecord::kPasswordOffset, MasterRecord::kPasswordWidth));
        bytes[MasterRecord::kFlagOffset] = stored[MasterRecord::kFlagOffset];
    }
    return bytes;
}
} // namespace

int16_t WriteFormatRecord(const FileAidTable& aid, FormatRecord& r, QString* why) {
    if (why) why->clear();
    FileInfo fi;
    if (formatFilePath(aid, fi, why) == 1) return 1;
    MessageRecord m;
    return keptFor(why, m, Trapped(m, "com1:12", reported(why), [&]() -> int16_t {
        RecordFile f;
        if (!f.open(fi.FullPath, fi.RecordLength, RecordFile::NoCreate) || !f.lock()) fail(f.error());
        if (!f.write(Unshown::Afresh, r.RecNo, settingsRecordBytes(f, fi, r))) fail(f.error());
        return 0;
    }));
}

ShownRecord ShownFormatRecord(const FileAidTable& aid, int16_t recNo, const QByteArray& bytes) {
    const int length = aid.recordLength(28);
    return ShownRecord::asRead(recNo, fitted(bytes, length > 0 ? length : FormatRecord::kLength));
}

GuardedWrite WriteShownFormatRecord(const FileAidTable& aid, FormatRecord& r, const ShownRecord& shown, bool overAnother,
                                    QByteArray* written) {
    GuardedWrite out;
    FileInfo fi;
    if (formatFilePath(aid, fi, &out.message) == 1) return out;
    MessageRecord m;
    Trapped(m, "com1:12", trap::silent(), [&]() -> int16_t {
        RecordFile f;
        if (!f.open(fi.FullPath, fi.RecordLength, RecordFile::NoCreate) || !f.lock()) fail(f.error());
        const QByteArray bytes = settingsRecordBytes(f, fi, r);
        // Shown from another record, or never filled: refused, never written as it stands.
        out = writeIfAsShown(f, shownOf(shown, r.RecNo), bytes, overwriteIf(overAnother));
        if (out.written() && written) *written = bytes;
        return 0;
    });
    if (!out.written() && out.result != GuardedWrite::Result::ChangedByAnother && out.message.isEmpty()) out.message = m.MessageText;
    return out;
}

int16_t FormatFilePath(const FileAidTable& aid, FileInfo& fi) { return formatFilePath(aid, fi, nullptr); }
int16_t ReadFormatRecordFrom(FileInfo& fi, FormatRecord& r) { return readFormatFrom(fi, r, nullptr); }

int16_t UpdateFormatRecord(const FileAidTable& aid, FormatRecord& p, QString* why) {
    MessageRecord m;
    if (why) why->clear();
    return keptFor(why, m, Trapped(m, "com1:11", reported(why), [&]() -> int16_t {
        // Said by the caller with the cause alone.
        if (!why) m.MessageText = QStringLiteral("Title/Picture Not Found");
        // The record is read and written back under one lock.
        const SettingsLock held(aid);
        if (!held.ok()) fail(held.error());
        FormatRecord r;
        r.RecNo = p.RecNo;
        if (ReadFormatRecord(aid, r, why) == 1) {
            MessageRecord nf;
            nf.LocationCode = m.LocationCode;
            nf.MessageText = QStringLiteral("Title Not Found");
            if (!why) nf.Result = ShowMessage(nf);
            return 1;
        }
        // A look picked for a data record (a format dialog left at its design record number)
        // would blank the data: nothing is stored.
        if (IsDataTextRecord(p.RecNo) && p.ChangeKind != fcText) return 0;
        r.RecNo = p.RecNo;
        // Only what the user picked is written: the stored text stays, so a look picked on a
        // screen that shows an older text (another copy renamed, retitled) takes nothing back.
        r.ChangeKind = p.ChangeKind;
        switch (p.ChangeKind) {
        case fcFontName: r.FontName = p.FontName; break;
        case fcStyle:
            if (p.ColorKind == 0) r.Italic = p.Italic;
            else if (p.ColorKind == 1) r.Bold = p.Bold;
            else if (p.ColorKind == 2) r.Underline = p.Underline;
            break;
        case fcSize: r.FontSize = p.FontSize; break;
        case fcColour:
            r.ColorKind = p.ColorKind;
            if (p.ColorKind == 1) r.ForeColor = p.ForeColor;
            else if (p.ColorKind == 2) r.BackColor = p.BackColor;
            break;
        case fcBorder: r.Border = p.Border; break;
        case fcVisible: r.Visible = p.Visible; break;
        case fcText: r.Text = fixedWidth(p.Text, FormatRecord::kTextWidth); break;
        default: break;
        }
        if (WriteFormatRecord(aid, r, why) == 0) {
            p.Text = r.Text;  // as stored, for the screen to show
            return 0;
        }
        if (!why) m.Result = ShowMessage(m);
        return 1;
    }));
}

int16_t InitFormatRecord(FormatRecord& r) {
    r.RecNo = 0;
    r.Text = blanks(FormatRecord::kTextWidth);
    r.ChangeKind = 0;
    r.FontName = fixedWidth(QStringLiteral("Times New Roman"), FormatRecord::kFontNameWidth);
    r.Bold = r.Italic = r.Underline = 0;
    r.FontSize = 12.0f;
    r.ColorKind = 0;
    r.ForeColor = 0;
    r.BackColor = 0x00FFFFFF;
    return 0;
}

SettingsLock::SettingsLock(const FileAidTable& aid) {
    const QString path = aid.path(28);
    if (FileMissing(path) == 1) return;
    m_file = std::make_unique<RecordFile>();
    if (!m_file->open(path, aid.recordLength(28), RecordFile::NoCreate) || !m_file->lock()) m_error = m_file->error();
}

SettingsLock::~SettingsLock() = default;
