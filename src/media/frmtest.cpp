/*
 * Drives a three-list folder browser that works in Windows paths and looks each one up on the host
 * only to check or list it. Choosing a drive or activating a folder rebuilds the folder list,
 * records the folder in m_dir, and then dirdir_Change makes it the program's current folder and
 * lists its files. That order matters, because the file step reads m_dir and not the highlighted
 * row. Each step runs under its own trap, and the file step follows only when the folder step
 * succeeded.
 */
#include "frmtest.h"

#include "platform/drivepaths.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QDir>
#include <QFileInfo>
#include <QMenuBar>

using namespace plat;

namespace {
constexpr int32_t kLightCyan = 0xFFFF80, kWhite = 0xFFFFFF;  // &H00BBGGRR
// Holds a row's full Windows path, since its text is only an indented last name.
constexpr int kPathRole = Qt::UserRole;

// "C:\quenbar\maths" -> "C:\", "C:\quenbar", "C:\quenbar\maths".
QStringList folderChain(const QString& folder) {
    // The first two characters must be the drive. Empty parts are skipped, so a trailing backslash
    // adds no entry and "C:\" alone gives a chain of one.
    const QString drive = normalDrive(folder.left(2));
    QStringList chain{drive + u'\\'};
    QString at = drive;
    for (const QString& part : folder.mid(2).split(u'\\', Qt::SkipEmptyParts)) {
        at += u'\\' + part;
        chain << at;
    }
    return chain;
}

// Only a root such as "C:\" already ends in a backslash; adding another would give "C:\\quenbar".
QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(u'\\') ? folder + name : folder + u'\\' + name;
}

// Gives the host path of a folder that exists and otherwise fails, so it has to be called inside a
// Trapped block.
QString existingFolder(const QString& windowsFolder) {
    const HostPath hp = resolve(windowsFolder);
    if (!hp.ok || !QFileInfo(hp.path).isDir()) fail(hp.error);
    return hp.path;
}
} // namespace

QStringList ExplorerDrives() {
    QStringList drives;
    // A drive is a folder with a one-letter name: "c" is listed as "c:", while "data" is passed
    // over.
    for (const QString& name : QDir(drivesRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (name.size() == 1 && name[0].isLetter()) drives << name.toLower() + u':';
    return drives;
}

frmtest::frmtest() {
    setObjectName(QStringLiteral("frmtest"));
    setWindowTitle(QStringLiteral("EXPLORER"));
    setBackColor(this, kLightCyan);
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);

    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Menu"));
    menu->setObjectName(QStringLiteral("mnumenu"));
    mnuback = menu->addAction(QStringLiteral("&Back"));
    mnuback->setObjectName(QStringLiteral("mnuback"));
    connect(mnuback, &QAction::triggered, this, &frmtest::mnuback_Click);

    drvdir = new QComboBox(body);
    drvdir->setObjectName(QStringLiteral("drvdir"));
    dirdir = new QListWidget(body);
    dirdir->setObjectName(QStringLiteral("dirdir"));
    filelist = new QListWidget(body);
    filelist->setObjectName(QStringLiteral("filelist"));
    for (QWidget* w : {static_cast<QWidget*>(drvdir), static_cast<QWidget*>(dirdir)}) setBackColor(w, kWhite);
    // The window shows no captions: a screen reader names the three boxes by what they hold.
    drvdir->setAccessibleName(QStringLiteral("Drive"));
    dirdir->setAccessibleName(QStringLiteral("Folders"));
    filelist->setAccessibleName(QStringLiteral("Files"));
    onChosen(drvdir, [this] { drvdir_Change(); });
    // The path is taken out as a string first, because refilling dirdir deletes the activated
    // item.
    connect(dirdir, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setDirPath(item->data(kPathRole).toString()); });
    Form_Load();
    escGoesBack(this, mnuback);
    // The keys start where the highlight is, in the folders, with the drive list after them.
    setTabOrder(dirdir, filelist);
    setTabOrder(filelist, drvdir);
    dirdir->setFocus();
}

void frmtest::Form_Load() {
    Trapped("mexp:01", trap::message(QString()), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const ExplorerLayout L = SizeExplorerForm(sm, screenTwips());
        placeWindowTwips(this, L.window);
        placeTwips(dirdir, L.dirdir);
        placeTwips(filelist, L.filelist);
        placeTwips(drvdir, L.drvdir);
        return 0;
    });
    fillDrives();
    const QString drive = currentDrive();
    // The entries are lower case and findText minds case, hence toLower. A drive not in the list
    // gives -1, which leaves nothing selected.
    drvdir->setCurrentIndex(drvdir->findText(drive.toLower()));
    // The current folder counts only if it is on the current drive; otherwise the browser starts
    // at that drive's root.
    const QString folder = currentFolder().startsWith(drive, Qt::CaseInsensitive) ? currentFolder() : drive + u'\\';
    setDirPath(folder);
}

void frmtest::fillDrives() {
    drvdir->clear();
    drvdir->addItems(ExplorerDrives());
}

void frmtest::fillFolders(const QString& folder) {
    // Checked before the clear, so a folder that can't be opened leaves the old rows standing.
    const QString host = existingFolder(folder);
    dirdir->clear();
    const QStringList chain = folderChain(folder);
    for (int i = 0; i < chain.size(); ++i) {
        const QString name = i == 0 ? chain[i] : chain[i].section(u'\\', -1);
        // Two spaces per level: for "C:\quenbar\maths" the chain is indented 0, 2 and 4, and the
        // sub-folders 6.
        auto* item = new QListWidgetItem(QString(i * 2, u' ') + name, dirdir);
        item->setData(kPathRole, chain[i]);
    }
    // The chain's last entry is the folder itself, so the highlight lands there, above its
    // sub-folders.
    dirdir->setCurrentRow(int(chain.size()) - 1);
    const QString indent(int(chain.size()) * 2, u' ');
    for (const QString& sub : QDir(host).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                                   QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(indent + sub, dirdir);
        item->setData(kPathRole, joined(chain.last(), sub));
    }
}

void frmtest::setDirPath(const QString& windowsFolder) {
    const int16_t failed = Trapped("mexp:02", trap::message(QString()), [&]() -> int16_t {
        fillFolders(windowsFolder);
        // Set only once the rows are filled, so after a failure m_dir still names the folder on
        // show.
        m_dir = folderChain(windowsFolder).last();
        return 0;
    });
    if (!failed) dirdir_Change();
}

void frmtest::drvdir_Change() {
    const int16_t failed = Trapped("mexp:03", trap::message(QString()), [&]() -> int16_t {
        const QString drive = normalDrive(drvdir->currentText());
        if (drive.isEmpty()) fail();
        existingFolder(drive + u'\\');  // a drive that is not there now is not ready
        setCurrentDrive(drive);
        const QString folder = currentFolder().startsWith(drive, Qt::CaseInsensitive) ? currentFolder() : drive + u'\\';
        fillFolders(folder);
        m_dir = folderChain(folder).last();
        return 0;
    });
    if (!failed) dirdir_Change();
}

void frmtest::dirdir_Change() {
    Trapped("mexp:04", trap::message(QString()), [&]() -> int16_t {
        // Resolved first, so if the folder has gone, the current folder and the file list stay as
        // they were.
        const QString host = existingFolder(m_dir);
        setCurrentFolder(m_dir);
        filelist->clear();
        filelist->addItems(QDir(host).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase));
        return 0;
    });
}

void frmtest::mnuback_Click() { Forms::unload(this); }
