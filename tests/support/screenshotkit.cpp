/*
 * Runs the program for a picture and builds the sample books that the picture shows.
 * StartScreenshot() must come first, because the sample routines write under the drives root it
 * sets. The samples are made from the top down: each step returns the new item and the list file
 * below it, and the next step needs both. RunScreenshot() then runs the event loop, saves the
 * picture and unloads the windows.
 */
#include "screenshotkit.h"

#include "lists/classtree.h"
#include "lists/defaultlists.h"
#include "lists/foldertrees.h"
#include "lists/itemtext.h"
#include "lists/listedit.h"
#include "lists/listrecords.h"
#include "platform/drivepaths.h"
#include "platform/leaving.h"
#include "platform/recordfile.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "shell/fcomsav1.h"
#include "suite/appcontext.h"
#include "suite/suiterecords.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

// The pop-up and the dialogs are set after installDesktopServices(), so that they replace the ones
// it installs.
void StartScreenshot(const char* drivesRoot) {
    plat::setDrivesRoot(QString::fromLocal8Bit(drivesRoot));
    plat::installDesktopServices();
    plat::services().popup = std::make_shared<PopupService>();
    plat::services().dialogs = std::make_shared<YesDialogs>();
}

void FillScreen(QWidget* w) {
    if (const QScreen* sc = QGuiApplication::primaryScreen()) w->setGeometry(sc->availableGeometry());
}

// False when there is no screen, no visible window or the file cannot be written.
bool SaveScreen(const QString& png) {
    const QScreen* sc = QGuiApplication::primaryScreen();
    if (!sc) return false;
    // Each window drawn where it stands, the active one last: the same picture with or without a
    // display (the offscreen platform's own grab of the screen leaves its windows out).
    QImage screen(sc->geometry().size(), QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter p(&screen);
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) windows.push_back(w);
    // The active window moves to the end and so is painted on top; the others keep their order
    // among themselves.
    std::stable_partition(windows.begin(), windows.end(), [](const QWidget* w) { return !w->isActiveWindow(); });
    // Window positions count from the desktop's origin, the picture's from the screen's: on a
    // screen starting at (1920, 0), a window at (2000, 100) is drawn at (80, 100).
    for (QWidget* w : windows) p.drawPixmap(w->geometry().topLeft() - sc->geometry().topLeft(), w->grab());
    // The painter must let go of the image before it is saved.
    p.end();
    return !windows.empty() && screen.save(png, "PNG");
}

int RunScreenshot(QApplication& app, int argc, char** argv, int secondsArg, int fallback) {
    // Text that is not a number gives 0, and the timer then fires as soon as the event loop runs.
    const int seconds = argc > secondsArg ? QString::fromLocal8Bit(argv[secondsArg]).toInt() : fallback;
    // The timer's function holds this by reference, which is sound because app.exec() below
    // returns before the variable goes.
    bool saved = true;
    // The picture before quitting: quitting closes the windows.
    QTimer::singleShot(seconds * 1000, &app, [&app, &saved] {
        // Without SHOT no picture is tried and the run still counts as a success.
        if (const QString shot = qEnvironmentVariable("SHOT"); !shot.isEmpty() && !SaveScreen(shot)) {
            qWarning("screenshot: nothing shown, or %s could not be written", qPrintable(shot));
            saved = false;
        }
        app.quit();
    });
    int rc = app.exec();
    // A failed picture changes only a clean exit; any other exit code is passed on as it is.
    if (rc == 0 && !saved) rc = 4;
    {
        // The picture taken, the windows go unasked (a day still running).
        const plat::AskedAlready quiet;
        plat::Forms::unloadAll();
    }
    return rc;
}

namespace {
// Subject, lesson and menu lists are all read through the subject record here, as only the name is
// needed.
QString nameOf(const FileInfo& list, int row) {
    plat::RecordFile f;
    f.open(list.FullPath, 100);
    return plat::trimField(SubjectListRecord::decode(f.read(row)).Name);
}

using Add = int16_t (*)(AppContext&, int16_t, int16_t, const BookPath&, const ListRowsView&);

// Adds row `row` of `list` as its form would, then names the list below the new item.
template <typename Below>
SampleItem use(Add add, const BookPath& parent, const FileInfo& list, int16_t row, Below below) {
    SampleRows rows;
    SampleItem out;
    // The add routine gets the name through the rows, so the caption must be set before the call.
    out.name = rows.captions[size_t(row)] = nameOf(list, row);
    add(AppContext::current(), row, 0, parent, rows);
    out.item = IndexedItem(1, out.name, row, ItemBlanks(AppContext::current().fileAidTable()));
    // `below` starts as the list the item stands in; the function passed in then turns it into the
    // list under the item.
    out.below = list;
    below(out);
    return out;
}
} // namespace

// Starts the whole sample: it makes the default lists that the deeper levels copy from, so it must
// run before the other UseSample routines. The folder of the new subject list is made before the
// copy into it. An AppContext must be current already.
SampleItem UseSampleClass(int16_t row) {
    QDir().mkpath(plat::hostPath(QStringLiteral("C:\\quenbar\\dba\\fat")));
    SampleRows rows;
    MakeDefaultClasses(rows);
    MakeDefaultSubjects();
    MakeDefaultLessons();
    MakeDefaultMenu();
    SampleItem out;
    GetClassName(row, out.name);
    AddClass(AppContext::current(), row, out.name, 0);
    out.item = IndexedItem(1, out.name, row, ItemBlanks(AppContext::current().fileAidTable()));
    SubjectListFile(out.item, out.below);
    QDir().mkpath(plat::hostPath(out.below.Folder));
    CopyDefaultSubjects(out.below);
    return out;
}

SampleItem UseSampleSubject(const BookPath& parent, const FileInfo& list, int16_t row) {
    return use(AddSubject, parent, list, row, [](SampleItem& s) {
        LessonListFile(s.item, s.below);
        CopyDefaultLessons(s.below);
    });
}

SampleItem UseSampleLesson(const BookPath& parent, const FileInfo& list, int16_t row) {
    return use(AddLesson, parent, list, row, [](SampleItem& s) {
        MenuListFile(s.item, s.below);
        CopyDefaultMenu(s.below);
    });
}

// Nothing is copied at this level: `below` only names the question index, which
// StoreSampleQuestions() writes.
SampleItem UseSampleMenu(const BookPath& parent, const FileInfo& list, int16_t row) {
    return use(AddMenu, parent, list, row, [](SampleItem& s) { QuestionIndexFile(s.item, s.below); });
}

SampleClass MakeSampleClass() {
    const SampleItem cls = UseSampleClass(7);
    // Each parent path is one item longer than the last, and the list passed is the one the step
    // before left in `below`.
    const SampleItem sub = UseSampleSubject(BookPath::from(cls.item), cls.below, 2);
    const SampleItem les = UseSampleLesson(BookPath::from(cls.item, sub.item), sub.below, 4);
    const SampleItem menu = UseSampleMenu(BookPath::from(cls.item, sub.item, les.item), les.below, 1);
    // The items go from the class down, the lists from the bottom up: the menu's question index,
    // the lesson's menu list, the subject's lesson list.
    return {cls.item, sub.item, les.item, menu.item, menu.below, les.below, sub.below};
}

namespace {
// Replaces the whole file and makes its folders. If it cannot be opened, nothing is written and
// the caller is not told.
void writeFile(const QString& windowsPath, const QByteArray& bytes) {
    const QString h = plat::hostPath(windowsPath);
    QDir().mkpath(QFileInfo(h).path());
    QFile f(h);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}
} // namespace

void CountSampleMenus(const FileInfo& menuList) {
    // The installed default menu list counts no records.
    plat::RecordFile f;
    f.open(menuList.FullPath, 100);
    f.lock();  // read and written back as one update
    QByteArray head = f.read(1);
    // Only the count in the head record changes; its other bytes go back as they were read.
    plat::putI16(head, ListHead::oListSize, 52);
    static_cast<void>(f.write(plat::Unshown::Afresh, 1, head));
}

void StoreSampleWeeklyTests(const FileInfo& lessonList) {
    // Blanks at the end must go first, or the chop would take them instead of the ending.
    // "01engales.dat" becomes "01enga" and then "01engawte.dat".
    QString tests = plat::trimBlanks(lessonList.FullPath);
    tests.chop(7);  // "les.dat"
    plat::RecordFile f;
    f.open(tests + QStringLiteral("wte.dat"), 100);
    f.lock();  // the 52 records as one update
    for (int i = 1; i <= 52; ++i) {
        ListRecord r;
        r.Name = QStringLiteral("Unit Test %1").arg(i);
        r.Selected = 1;
        static_cast<void>(f.write(plat::Unshown::Afresh, i, r.encode()));
    }
}

// Each question's text goes to a file of its own, numbered from 1, and the index is written whole
// at the end. With no questions the index is an empty file.
void StoreSampleQuestions(const FileInfo& index, const std::vector<SampleQuestion>& questions) {
    QByteArray file;
    int16_t n = 0;
    for (const SampleQuestion& q : questions) {
        ++n;
        QuestionTextRecord t;
        t.QNo = n;
        t.Heading = q.heading;
        t.Question = q.question;
        t.Answer = q.answer;
        writeFile(QuestionTextPath(index, n), t.encode());
        QuestionIndexRecord r;
        r.QNo = n;
        // Taken once heading, question and answer are filled in, since the length depends on them.
        r.TotalLen = t.totalLength();
        // Only the first record carries the number of questions: three questions give counts of 3,
        // 0 and 0.
        r.Count = int16_t(n == 1 ? questions.size() : 0);
        r.InUse = 1;
        // An empty mark or media name leaves the record's own default in place.
        if (!q.impMark.isEmpty()) r.ImpMark = q.impMark;
        if (!q.mediaFile.isEmpty()) r.MediaFile = q.mediaFile;
        file += r.encode();
    }
    writeFile(index.FullPath, file);
}

// Adds one more menu item to the sample's lesson, with a single question that names the media
// file. The same row chooses the menu item and the media folder, so the file is stored in the
// folder belonging to that kind.
SampleMedia UseSampleMediaMenu(const SampleClass& sample, int16_t row, const QString& name, const QByteArray& bytes) {
    const SampleItem media = UseSampleMenu(BookPath::from(sample.cls, sample.sub, sample.les), sample.menuList, row);
    StoreSampleQuestions(media.below, {{QStringLiteral("Media"), QStringLiteral("The media of the lesson"), QString(), QString(), name}});
    QString folder;
    MediaKindFolder(row, sample.cls, sample.sub, sample.les, folder);
    const QString file = plat::trimBlanks(folder) + u'\\' + name;
    writeFile(file, bytes);
    return {media.item, file};
}

// A record of one word, placed in row 1, which KeyRow also points to.
DictWordRecord SampleWord(const QString& word) {
    DictWordRecord r;
    r.RecordNo = 1;
    r.WordCount = 1;
    r.SaveFlag = QStringLiteral("N");
    r.KeyRow = 1;
    r.YesNo = QStringLiteral("N");
    r.row(1) = word;
    return r;
}

// The file is chosen by the word's first letter in lower case: "Apple" goes to awords.dat. The
// file is replaced whole, so a second word with the same letter takes the place of the first.
void StoreSampleWord(const DictWordRecord& r) {
    const QString word = plat::trimBlanks(r.row(1)).toLower();
    writeFile(QStringLiteral("C:\\quenbar\\dba\\dic\\tdic\\%1words.dat").arg(word.left(1)), r.encode());
}
