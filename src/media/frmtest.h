#pragma once
// EXPLORER: the drives, the folders of the chosen drive and the files of the chosen folder,
// each list following the one before; browsing moves the program's current drive and folder.
#include "media/viewerlayouts.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMainWindow>

class frmtest : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr bool kOverOpener = true;  // shown by Forms::showOver
    frmtest();

    QWidget* body;
    QComboBox* drvdir;      // "c:", "d:", ... : the drive folders under the drives root
    QListWidget* dirdir;    // the folder's ancestors, itself, then its sub-folders
    QListWidget* filelist;  // every file of the folder, hidden ones included
    QAction* mnuback;

    // The Windows path dirdir shows ("C:\quenbar").
    QString dirPath() const { return m_dir; }
    // Moves dirdir to a folder, as a double click on it does.
    void setDirPath(const QString& windowsFolder);

    void drvdir_Change();
    void dirdir_Change();
    void mnuback_Click();

private:
    void Form_Load();
    void fillDrives();
    void fillFolders(const QString& windowsFolder);

    QString m_dir;
};

// The drive letters under the drives root, as "c:", in order.
QStringList ExplorerDrives();
