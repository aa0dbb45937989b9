#include "mcommod1.h"

#include "mcomdba.h"
#include "mtrap.h"
#include "platform/drivepaths.h"
#include "platform/quietboxes.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "popupmessage.h"
#include "suiterecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

using namespace plat;

namespace {
const QString kReportNotWritten = QStringLiteral("error report");
// afterPopup: the line logs a failure the pop-up has told already, so a report that can't be
// written says so once the caller's own box ("… Not Saved") has closed.
int16_t logMessage(MessageRecord& m, bool afterPopup);
}

int16_t ShowMessage(MessageRecord& m) {
    try {
        if (auto& popup = services().popup) popup->show(trimBlanks(windowsNames(m.MessageText)));
    } catch (const std::exception&) {
        m.Result = say(QStringLiteral("Message Box Routine: Error"));
        return 0;
    }
    logMessage(m, true);
    return 0;
}

int16_t trap::sayLogged(const QString& text, const QString& cause) {
    MessageRecord m;
    m.MessageText = windowsNames(trap::withCause(text, cause));
    const int16_t answer = say(m.MessageText);
    logMessage(m, false);
    return answer;
}

void PopUpMessage(const QString& text) {
    MessageRecord m;
    m.MessageText = text;
    ShowMessage(m);
}

namespace {
// The report's own failure is said after the failure it was logging: once the boxes opened
// since (the save's own "… Not Saved") have closed, and only while the same dialogs answer.
void sayAfterOpenBoxes(const QString& text, int loopLevel, const std::weak_ptr<Dialogs>& under) {
    QTimer::singleShot(QThread::currentThread()->loopLevel() > loopLevel ? 100 : 0, QCoreApplication::instance(),
                       [text, loopLevel, under] {
                           const std::shared_ptr<Dialogs> dialogs = under.lock();
                           if (!dialogs || dialogs != services().dialogs) return;
                           if (QThread::currentThread()->loopLevel() > loopLevel) sayAfterOpenBoxes(text, loopLevel, under);
                           else dialogs->messageBox(text, Buttons::OK, {});
                       });
}
} // namespace

int16_t LogMessage(MessageRecord& m) { return logMessage(m, false); }

namespace {
int16_t logMessage(MessageRecord& m, bool afterPopup) {
    FileInfo fi;
    fi.CatalogIndex = 12;
    m.Result = PopFileData(fi);
    RecordFile f;
    QByteArray first;
    // Said in words the user can act on, with the file's own reason (a full disk, say).
    const auto notWritten = [&f, &fi, afterPopup] {
        f.dropIfMadeEmpty();  // a report whose first line failed leaves no empty file
        const QString why = f.error().isEmpty() ? QString() : QStringLiteral(": ") + windowsNames(f.error());
        // Let go before the box: a line logged while it is up would wait on this lock.
        f.close();
        const QString path = trimBlanks(fi.FullPath);
        // The path is said once: where the reason names it already, not before it too.
        const bool named = path.isEmpty() || why.contains(path, Qt::CaseInsensitive);
        const QString text = QStringLiteral("The error report %1could not be written%2").arg(named ? QString() : path + u' ', why);
        // Said once, not again for every line after it with the same cause (a full disk under a
        // timer's save would stack a box a tick): again only once a line has been written since.
        if (!firstOfFailure(kReportNotWritten, text)) return int16_t(vbOK);
        // A timer's quiet boxes keep it, to be said in the pop-up.
        if (QuietBoxes::keep(text)) return int16_t(vbOK);
        if (!afterPopup || !QCoreApplication::instance()) return say(text);
        sayAfterOpenBoxes(text, QThread::currentThread()->loopLevel(), services().dialogs);
        return int16_t(vbOK);  // the box has OK alone
    };
    // Held from reading the serial to raising it: another copy logging a line waits.
    if (!f.open(fi.FullPath, fi.RecordLength) || !f.lock() || !f.read(1, first)) {
        m.Result = notWritten();
        return 1;
    }
    ErrorReportRecord head = ErrorReportRecord::decode(first);
    // Record 1's serial numbers the last line written, so it names a record the file holds;
    // any other (a damaged or foreign file) would send the line far past the end or nowhere.
    // Such a report, or one at its limit, starts again.
    if (head.Serial < 0 || head.Serial > f.wholeRecords() || head.Serial >= kMaxErrorReportLines) {
        if (!f.clear(Unshown::NewFile)) {
            m.Result = notWritten();
            return 1;
        }
        head = ErrorReportRecord::decode(QByteArray());  // as an empty report reads
    }
    const int32_t n = head.Serial == 0 ? 1 : head.Serial + 1;
    head.Serial = n;
    ErrorReportRecord line;
    line.Serial = n;
    line.Label = QStringLiteral("S.No:%1:%2").arg(n).arg(trimField(head.Label));
    line.Message = trimBlanks(m.MessageText);
    line.Tail = QString();
    // The line goes in before record 1 names it: a write that fails between the two (a full
    // disk) must not leave record 1 naming a line the file lacks, which would start the report
    // again. The first line is record 1 itself.
    if (!f.write(Unshown::Append, n, line.encode()) || (n != 1 && !f.write(Unshown::Append, 1, head.encode()))) {
        m.Result = notWritten();
        return 1;
    }
    failureOver(kReportNotWritten);
    return 0;
}
} // namespace

void GetScreenMetrics(ScreenMetrics& sm) {
    Trapped("com1:01", trap::message(), [&]() -> int16_t {
        sm.ScaleMode = 1;
        const QSizeF screen = screenTwips();
        const double h = screen.height(), w = screen.width();
        sm.Height = roundToInt32(h * 19.98 / 20.0);
        sm.Width = roundToInt32(w * 19.98 / 20.0);
        sm.HeightUnit = roundToInt32(sm.Height / 100.0);
        sm.WidthUnit = roundToInt32(sm.Width / 200.0);
        sm.ScrollBarHeight = roundToInt32(sm.Height * 80.0 / 100.0);
        sm.ScrollBarWidth = roundToInt32(sm.WidthUnit * 3.5);
        sm.HScrollBarWidth = roundToInt32(sm.Width * 160.0 / 200.0);
        sm.HScrollBarHeight = sm.HeightUnit * 3;
        return 0;
    });
}

int16_t FileMissing(const QString& path) {
    try {
        return matchingFiles(trimBlanks(path)).isEmpty() ? 1 : 0;
    } catch (...) {
        return 1;
    }
}

int16_t DeleteFile(QString& path) {
    path = trimBlanks(path);
    const HostPath hp = resolve(path);
    if (!hp.ok) return 1;
    const QStringList files = matchingFiles(path);
    if (files.isEmpty()) return 1;
    const QString root = QDir(drivesRoot()).canonicalPath();
    int16_t result = 0;
    for (const QString& f : files) {
        // A link may point anywhere; only what truly lies inside the drives root is deleted.
        const QString real = QFileInfo(f).canonicalFilePath();
        if (root.isEmpty() || !real.startsWith(root + u'/')) { result = 1; continue; }
        if (!QFile::remove(f)) result = 1;
    }
    return result;
}

int16_t KillFile(QString& path) { return DeleteFile(path); }

int16_t MakeFolder(const QString& path) {
    const HostPath hp = resolve(trimBlanks(path));
    if (!hp.ok || hasWildcards(hp.path)) return 1;
    const QFileInfo fi(hp.path);
    if (fi.exists()) return 1;
    if (!fi.dir().exists()) return 1;
    return QDir().mkdir(hp.path) ? 0 : 1;
}

void FileList::add(const QString& item) {
    if (m_items.size() > 40) m_items.clear();
    m_items.append(item);
    emit changed();
}

void FileList::clear() {
    m_items.clear();
    emit changed();
}

int16_t AddToFileList(FileList& list, const QString& path) {
    FileInfo fi;
    fi.FullPath = path;
    return AddToFileList(list, fi);
}

int16_t AddToFileList(FileList& list, FileInfo& fi) {
    try {
        list.add(trimBlanks(fi.FullPath));
    } catch (...) {
    }
    return 0;
}

QString UnstorableWhy(const QString& text) {
    QStringList named;
    QString rest = text;
    bool more = false;
    for (QString c = plat::firstUnstorable(rest); !c.isEmpty(); c = plat::firstUnstorable(rest)) {
        rest = rest.mid(rest.indexOf(c) + c.size());
        if (named.contains(c)) continue;
        if (named.size() == 3) {
            more = true;
            break;
        }
        named << c;
    }
    return QStringLiteral("holds characters that can't be stored (\"%1\"%2): a record keeps only the letters of "
                          "English and the Western European languages, digits and keyboard signs.")
        .arg(named.join(QStringLiteral("\", \"")), more ? QStringLiteral(" and more") : QString());
}

QString UnstorableTextMessage(const QString& where, const QString& text) {
    if (plat::fitsAnsi(text)) return {};
    return where + QStringLiteral(": \"") + text + QStringLiteral("\" ") + UnstorableWhy(text) +
           QStringLiteral(" Nothing was saved.");
}

bool RefuseUnstorableText(const QString& where, const QString& text) {
    const QString refusal = UnstorableTextMessage(where, text);
    if (refusal.isEmpty()) return false;
    plat::say(refusal);
    return true;
}
