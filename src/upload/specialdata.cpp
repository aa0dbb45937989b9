#include "specialdata.h"

#include "mediafiles.h"
#include "muploadd.h"
#include "platform/drivepaths.h"
#include "platform/seams.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/msettings.h"
#include "suite/mtrap.h"
#include "suite/popupmessage.h"
#include "activitycodes.h"
#include "papers/activitycodefile.h"
#include "suite/mediaindex.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/shownrecord.h"
#include "suite/mcomdba.h"

#include <QRegularExpression>
#include <algorithm>

using namespace plat;

namespace {
constexpr int kNameWidth = 15;
constexpr int kSubjectRecord = 96, kClassRecord1 = 97, kClassRecord2 = 98;
constexpr int kSubjects = 13, kClasses = 23, kClassesInFirst = 13;

// The 15-character slots of a record's text; false after a failed read.
bool slotsOf(const FileAidTable& aid, int16_t recNo, int count, QStringList& out) {
    FormatRecord r;
    r.RecNo = recNo;
    if (ReadFormatRecord(aid, r) != 0) return false;
    const QString text = fixedWidth(r.Text, FormatRecord::kTextWidth);
    for (int n = 0; n < count; ++n) out << text.mid(n * kNameWidth, kNameWidth);
    return true;
}

int16_t listInto(UploadForm& f, int16_t target, int16_t boxTarget, int16_t editorTarget, const QStringList& names,
                 bool ok, UploadList& box) {
    for (const QString& n : names) {
        if (target == boxTarget) box.addItem(n);
        // A slot a writer elsewhere padded with zero bytes shows its padding as blanks, as ours pads it.
        else if (target == editorTarget) f.setEditor(f.txtmsg + QString(n).replace(QChar(0), u' ') + u'#' + kCrLf);
    }
    if (!ok) {
        PopUpMessage({});
        return 1;
    }
    return 0;
}

// The maximum length of an entry's text, by kind.
int entryWidth(int16_t kind) {
    if (kind == skClasses || kind == skSubjects) return kNameWidth;
    if (kind == skActivityCodes) return 77;
    return 74;
}

int entryLimit(int16_t kind) {
    if (kind == skClasses) return kClasses;
    if (kind == skSubjects) return kSubjects;
    return 99;
}

QString kindName(int16_t kind) {
    switch (kind) {
    case skClasses: return QStringLiteral("Classes");
    case skSubjects: return QStringLiteral("Subjects");
    case skClips: return QStringLiteral("Common Clips");
    case skSymbols: return QStringLiteral("Symbols");
    default: return QStringLiteral("ActivityCodes");
    }
}

// Names as a settings record made fresh, as the upload has always written them: the record
// number, the text, and the change kind a write of the record marks.
QByteArray namesRecord(int16_t recNo, const QStringList& names, int recordLength) {
    QString text;
    for (const QString& n : names) text += fixedWidth(n, kNameWidth);
    FormatRecord r = FormatRecord::decode(QByteArray(FormatRecord::kLength, '\0'));
    r.RecNo = recNo;
    r.Text = fixedWidth(text, FormatRecord::kTextWidth);
    r.ChangeKind = recNo;
    return fitted(r.encode(), recordLength);
}

// Records first .. first + count - 1 of a file as they stand (count < 0: to its last whole
// record); empty when the file is missing or can't be read.
QByteArray readRun(const QString& path, int recordLength, int64_t first, int64_t count) {
    if (FileMissing(path) != 0) return {};
    RecordFile file;
    if (!file.open(path, recordLength, RecordFile::NoCreate)) return {};
    if (count < 0) count = file.wholeRecords() - first + 1;
    QByteArray out;
    for (int64_t n = first; n < first + count; ++n) {
        QByteArray b;
        if (!file.read(n, b)) return {};
        out += fitted(b, recordLength);
    }
    return out;
}

// Where a block's records lie: the file, its record length and the first record.
struct BlockPlace {
    QString path;
    int recordLength = 0;
    int64_t first = 1;
    int64_t count = -1;  // records shown; -1: as many as the block lists (toPage)
};
bool placeOf(const FileAidTable& aid, int16_t kind, BlockPlace& place) {
    if (kind == skClasses || kind == skSubjects) {
        FileInfo fi;
        if (FormatFilePath(aid, fi) != 0) return false;
        place = {fi.FullPath, fi.RecordLength, kind == skClasses ? kClassRecord1 : kSubjectRecord, kind == skClasses ? 2 : 1};
        return true;
    }
    if (kind == skClips) place = {QString::fromLatin1(kClipsFile), MediaIndexRecord::kLength};
    else if (kind == skSymbols) place = {QString::fromLatin1(kSymbolsFile), MediaIndexRecord::kLength};
    else place = {ActivityCodesPath(), ActivityCodeRecord::kLength};
    return true;
}

QString blockName(int16_t kind) {
    switch (kind) {
    case skClasses: return QStringLiteral("The class names list");
    case skSubjects: return QStringLiteral("The subject names list");
    case skClips: return QStringLiteral("The common clips list");
    case skSymbols: return QStringLiteral("The symbols list");
    default: return QStringLiteral("The activity codes list");
    }
}

// The entries of a kind's block as the file holds them: a name's slot of the settings records,
// or a list's entry (its code and text; record 1's count aside).
Entries blockEntries(int16_t kind, int recordLength) {
    Entries e;
    if (kind == skClasses || kind == skSubjects) {
        e.rest = QStringLiteral("the format of the names");
        e.of = [kind, recordLength](int, const QByteArray& shown) {
            QList<BlockEntry> out;
            const int count = kind == skClasses ? kClasses : kSubjects;
            for (int n = 1; n <= count; ++n) {
                const int inRecord = kind == skClasses && n > kClassesInFirst ? 1 : 0;
                const int slot = inRecord ? n - kClassesInFirst - 1 : n - 1;
                const qsizetype at = qsizetype(inRecord) * recordLength + FormatRecord::oText + qsizetype(slot) * kNameWidth;
                const QString name = trimBlanks(fromAnsi(shown.mid(at, kNameWidth)).remove(QChar(0)));
                out << BlockEntry{{{at, kNameWidth}},
                             kind == skClasses ? QStringLiteral("class") : QStringLiteral("subject"),
                             name.isEmpty() ? QString::number(n) : QStringLiteral("%1 (%2)").arg(n).arg(name)};
            }
            return out;
        };
        // A name as its editor line gives it back: a name padded with zero bytes by a writer
        // elsewhere, or holding a no-break space, is the name the editor shows and returns.
        e.shows = [](const BlockEntry& entry, const QByteArray& run) {
            const auto& [at, width] = entry.ranges.first();
            return shownText(run.mid(at, width), false, TextShows::InPlainText);
        };
        // The record's text past its names (slots no name uses, the last few bytes) is padding too.
        for (int at = FormatRecord::oText; at < FormatRecord::oText + FormatRecord::kTextWidth; at += kNameWidth)
            e.texts.append({at, std::min(kNameWidth, FormatRecord::oText + FormatRecord::kTextWidth - at)});
        e.textsShow = TextShows::InPlainText;
        return e;
    }
    const bool codes = kind == skActivityCodes;
    e.rest = QStringLiteral("the count");
    e.of = [codes, recordLength](int, const QByteArray& shown) {
        QList<BlockEntry> out;
        for (qsizetype at = 0, n = 1; at + recordLength <= shown.size(); at += recordLength, ++n) {
            BlockEntry entry;
            QString name;
            if (codes) {
                entry.ranges = {{at + ActivityCodeRecord::oCode, ActivityCodeRecord::wCode + ActivityCodeRecord::wCodeText}};
                name = fromAnsi(shown.mid(at + ActivityCodeRecord::oCodeText, ActivityCodeRecord::wCodeText));
            } else {
                entry.ranges = {{at + MediaIndexRecord::oActCode, MediaIndexRecord::wActCode},
                                {at + MediaIndexRecord::oEntryCode, MediaIndexRecord::wEntryCode + MediaIndexRecord::wEntryName}};
                name = fromAnsi(shown.mid(at + MediaIndexRecord::oEntryName, MediaIndexRecord::wEntryName));
            }
            name = trimBlanks(name.remove(QChar(0)));
            entry.noun = codes ? QStringLiteral("code") : QStringLiteral("entry");
            entry.label = name.isEmpty() ? QString::number(n) : QStringLiteral("%1 (%2)").arg(n).arg(name);
            out << entry;
        }
        return out;
    };
    // An entry is the line the editor shows of it, its text: the code beside it is made from
    // that text by every upload, and an entry whose text comes back as shown keeps the file's bytes.
    e.shows = [codes](const BlockEntry& entry, const QByteArray& run) {
        const qsizetype record = entry.ranges.first().first - (codes ? ActivityCodeRecord::oCode : MediaIndexRecord::oActCode);
        const QByteArray text = codes ? run.mid(record + ActivityCodeRecord::oCodeText, ActivityCodeRecord::wCodeText)
                                      : run.mid(record + MediaIndexRecord::oEntryName, MediaIndexRecord::wEntryName);
        return shownText(text, false, TextShows::InPlainText);
    };
    return e;
}

// The settings names of a block as records from `first` on, under the settings file's lock.
MakeBlockRecords settingsNames(const QStringList& names, int16_t first) {
    return [names, first](RecordFile& held, QString& why) {
        // A file cut before its password record is whole would have that record's missing bytes,
        // the protection flag among them, written as zeros.
        why = SettingsWriteRefusal(held.name(), held.size(), held.recordLength());
        if (!why.isEmpty()) return QByteArray();
        if (first == kSubjectRecord) return namesRecord(kSubjectRecord, names, held.recordLength());
        return namesRecord(kClassRecord1, names.mid(0, kClassesInFirst), held.recordLength()) +
               namesRecord(kClassRecord2, names.mid(kClassesInFirst), held.recordLength());
    };
}
} // namespace

QStringList ClassNames(const FileAidTable& aid, bool* ok) {
    QStringList out;
    const bool read = slotsOf(aid, kClassRecord1, kClassesInFirst, out) && slotsOf(aid, kClassRecord2, kClasses - kClassesInFirst, out);
    if (ok) *ok = read;
    return out;
}

QStringList SubjectNames(const FileAidTable& aid, bool* ok) {
    QStringList out;
    const bool read = slotsOf(aid, kSubjectRecord, kSubjects, out);
    if (ok) *ok = read;
    return out;
}

int16_t ListSubjectNames(UploadForm& f, const FileAidTable& aid, int16_t target) {
    bool ok = false;
    const QStringList names = SubjectNames(aid, &ok);
    return listInto(f, target, 3, 4, names, ok, f.cmbsub);
}

int16_t ListClassNames(UploadForm& f, const FileAidTable& aid, int16_t target) {
    bool ok = false;
    const QStringList names = ClassNames(aid, &ok);
    return listInto(f, target, 3, 5, names, ok, f.cmbclass);
}

QString SpecialStartLine(int16_t kind) {
    if (kind == skSymbols) return QStringLiteral("#Start:Symbol#");
    if (kind == skActivityCodes) return QStringLiteral("#Start:ActCode#");
    return QStringLiteral("#Start#");
}

QString SpecialEndLine(int16_t kind) {
    if (kind == skSymbols) return QStringLiteral("#End:Symbol#");
    if (kind == skActivityCodes) return QStringLiteral("#End:ActCode#");
    return QStringLiteral("#End#");
}

QString SpecialCaptionLine(int16_t kind) {
    switch (kind) {
    case skClasses: return QStringLiteral("/---Classes(Max.15 Characters)---/");
    case skSubjects: return QStringLiteral("/---Subjects(Max.15 Characters)---/");
    case skClips: return QStringLiteral("/---Common Clips (Max.74 Characters)---/");
    case skSymbols: return QStringLiteral("/---Symbols Data (Max.74 Characters)---/");
    default: return QStringLiteral("/---ActivityCodesData Data (Max.77 Characters)---/");
    }
}

int16_t ReadSpecialBlock(const QString& text, int16_t kind, SpecialBlock& block, QString& refusal) {
    block = SpecialBlock();
    int pos = 0, lineNo = 0;
    bool started = false, captioned = false;
    while (pos < text.size()) {
        const int lf = int(text.indexOf(u'\n', pos));
        QString line = lf < 0 ? text.mid(pos) : text.mid(pos, lf - pos);
        pos = lf < 0 ? int(text.size()) : lf + 1;
        ++lineNo;
        if (line.endsWith(u'\r')) line.chop(1);
        const QString raw = line;
        line = ltrimBlanks(rtrimBlanks(line));
        if (!started) {
            if (line != SpecialStartLine(kind)) {
                refusal = QStringLiteral("Line %1 is not the start of the %2 block: nothing was written").arg(lineNo).arg(kindName(kind));
                return 1;
            }
            started = true;
            continue;
        }
        if (!captioned) {
            if (line != SpecialCaptionLine(kind)) {
                refusal = QStringLiteral("Line %1 is not the caption of the %2 block: nothing was written").arg(lineNo).arg(kindName(kind));
                return 1;
            }
            captioned = true;
            continue;
        }
        if (line.startsWith(QStringLiteral("#End"))) {
            // The end line is a mark only: text on it would be written nowhere.
            static const QRegularExpression endMark(QStringLiteral("^#End(:[A-Za-z]+)?#?$"));
            if (!endMark.match(line).hasMatch()) {
                refusal = QStringLiteral("Line %1, \"%2\": the end line of the %3 block is %4 alone and keeps no text; put "
                                         "the text on an entry line before it or take it out: nothing was written")
                              .arg(lineNo)
                              .arg(line, kindName(kind), SpecialEndLine(kind));
                return 1;
            }
            // What follows the end line would be written nowhere.
            const int end = pos;
            while (pos < text.size()) {
                const int next = int(text.indexOf(u'\n', pos));
                const QString after = next < 0 ? text.mid(pos) : text.mid(pos, next - pos);
                pos = next < 0 ? int(text.size()) : next + 1;
                ++lineNo;
                if (after.trimmed().isEmpty()) continue;
                refusal = QStringLiteral("Line %1, \"%2\": this text stands after the end line of the %3 block and belongs to "
                                         "no entry; put it before the end line or take it out: nothing was written")
                              .arg(lineNo)
                              .arg(after.trimmed(), kindName(kind));
                return 1;
            }
            block.length = end;
            return 0;
        }
        if (line.startsWith(QStringLiteral("#Start")) || line.startsWith(QStringLiteral("/---"))) {
            refusal = QStringLiteral("Line %1, \"%2\": a start or caption line stands inside the %3 block, where it "
                                     "would be no entry; take it out: nothing was written")
                          .arg(lineNo)
                          .arg(line, kindName(kind));
            return 1;
        }
        if (raw.isEmpty()) {
            refusal = QStringLiteral("Line %1 is empty: nothing was written").arg(lineNo);
            return 1;
        }
        if (line.endsWith(u'#')) line.chop(1);
        line = rtrimBlanks(line);
        if (!fitsAnsi(line)) {
            refusal = UnstorableLineRefusal(lineNo, line);
            return 1;
        }
        // A name cut to its slot would be stored as another name.
        if (line.size() > entryWidth(kind)) {
            refusal = QStringLiteral("Line %1 is longer than %2 characters: nothing was written\r\n%3")
                          .arg(lineNo).arg(entryWidth(kind)).arg(line);
            return 1;
        }
        if (block.entries.size() == entryLimit(kind)) {
            refusal = QStringLiteral("Line %1 is one entry more than %2: nothing was written").arg(lineNo).arg(entryLimit(kind));
            return 1;
        }
        block.entries << line;
        block.lines << lineNo;
    }
    refusal = QStringLiteral("The %1 block has no end line: nothing was written (the text ends at line %2)")
                  .arg(kindName(kind))
                  .arg(lineNo);
    return 1;
}

int16_t UploadSpecialData(UploadForm& f, const FileAidTable& aid, int32_t& limit) {
    MessageRecord m;
    return Trapped(m, "01:38", trap::silent(), [&]() -> int16_t {
        const int16_t kind = f.kind();
        limit = entryLimit(kind);
        SpecialBlock block;
        QString refusal;
        if (ReadSpecialBlock(f.txtmsg, kind, block, refusal) != 0) {
            say(refusal);
            return 1;
        }
        QStringList names = block.entries;
        if (kind == skClasses || kind == skSubjects) {
            // A subject's name names its clips' folder, by the list forms' rule; a class's names
            // none (its folders are the class list's codes).
            for (int k = 0; kind == skSubjects && k < names.size(); ++k)
                if (!trimBlanks(names.at(k)).isEmpty() && !isFolderName(trimBlanks(names.at(k)))) {
                    say(QStringLiteral("Line %1, \"%2\": subject %3 is no folder name: the name becomes the name of its "
                                       "clips' folder, which can't hold \\ / : * or ?. Nothing was written.")
                            .arg(QString::number(block.lines.at(k)), names.at(k), QString::number(k + 1)));
                    return 1;
                }
            while (names.size() < (kind == skClasses ? kClasses : kSubjects)) names << QString();
            BlockPlace place;
            if (!placeOf(aid, kind, place)) return 1;
            // Both class records go as one: no other copy's names come between them.
            const int16_t saved = SaveShownBlock(f, aid, blockName(kind), place.path, place.recordLength, place.first,
                                                 settingsNames(names, int16_t(place.first)));
            if (saved != kSpecialWritten) return saved;
        } else if (const int16_t written = WriteMediaBlock(f, aid, kind, block); written != 0) {
            return written;
        }
        f.setEditor(f.txtmsg.mid(block.length));
        return 0;
    });
}

int16_t ShowSpecialBlock(UploadForm& f, const FileAidTable& aid, int16_t kind) {
    BlockPlace place;
    if (!placeOf(aid, kind, place)) return 1;
    // Read before the listing: a save by another copy in between is asked about, never taken as shown.
    QByteArray shown = readRun(place.path, place.recordLength, place.first, place.count);
    f.shownBlock = {};
    f.shownBlockFile.clear();
    const bool media = kind == skClips || kind == skSymbols;
    f.setEditor(SpecialStartLine(kind) + kCrLf + SpecialCaptionLine(kind) + kCrLf);
    int16_t listed = 1;
    switch (kind) {
    case skClasses: listed = ListClassNames(f, aid, 5); break;
    case skSubjects: listed = ListSubjectNames(f, aid, 4); break;
    case skClips: listed = ListMediaIndex(f); break;
    case skSymbols: listed = ListSymbols(f); break;
    default: listed = ListActivityCodes(f); break;
    }
    if (listed != 0) {
        // Said by the listing, with its cause: no half block (a start and caption line with no
        // entries and no end) is left to be uploaded.
        f.setEditor(QString());
        f.settled();
        return 1;
    }
    f.setEditor((media ? rtrimBlanks(f.txtmsg) : f.txtmsg) + SpecialEndLine(kind) + kCrLf);
    // A list made by its listing (a missing clips file) is shown as made.
    if (shown.isEmpty()) shown = readRun(place.path, place.recordLength, place.first, place.count);
    if (place.count < 0) shown.truncate(qsizetype(std::max(0, f.toPage)) * place.recordLength);
    f.shownBlock = ShownRecord::asRead(place.first, shown);
    // Record 1's count changes with another copy's added entry, which takes nothing shown away.
    if (media) f.shownBlock.passing = {{MediaIndexRecord::oEntryTotal, 4}};
    f.shownBlockFile = place.path;
    f.settled();
    return 0;
}

int16_t SaveShownBlock(UploadForm& f, const FileAidTable& aid, const QString& what, const QString& path, int recordLength,
                       int64_t first, const MakeBlockRecords& make) {
    const int16_t kind = f.kind();
    const ShownRecord against =
        f.shownBlockFile == path && f.shownBlock.recordNo == first ? f.shownBlock : ShownRecord::neverShown(first);
    // Entry by entry: another copy's change of an entry we left as shown is kept, and only an
    // entry both changed is asked about, by its number and name.
    Entries entries = blockEntries(kind, recordLength);
    const QString list = what.startsWith(QStringLiteral("The ")) ? QStringLiteral("the ") + what.mid(4) : what;
    entries.block = [list](int) { return list; };
    const auto writeMine = [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
        ShownSave done = ShownSave::Failed;
        QString why;
        {
            RecordFile file;
            if (!file.open(path, recordLength, RecordFile::NoCreate) || !file.lock()) {
                why = file.error();
            } else {
                const QByteArray mine = make(file, why);
                if (why.isEmpty()) {
                    RunsHow how;
                    how.entries = entries;
                    how.entries.chosen = chosen;
                    const GuardedRuns w = writeRunsIfAsShown(file, {{against, mine}}, Overwrite::OnlyAsShown, how);
                    if (w.written()) {
                        done = ShownSave::Saved;
                    } else if (w.result == GuardedWrite::Result::ChangedByAnother) {
                        found = w.both;
                        done = ShownSave::ChangedByAnother;
                    } else {
                        why = w.message;
                    }
                }
            }
        }
        // Said once the file is let go.
        if (done == ShownSave::Failed) say(QStringLiteral("%1 was not saved: %2.\r\nYour text stays in the editor.").arg(what, why));
        return done;
    };
    const ShownSave saved = saveEntriesOverAnother(writeMine, [&] { ShowSpecialBlock(f, aid, kind); });
    return saved == ShownSave::Saved ? kSpecialWritten : kSpecialRefused;
}
