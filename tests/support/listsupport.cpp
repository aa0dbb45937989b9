/*
 * Looks at the temporary drives root from outside the program, so that tests can check which files
 * and folders exist.
 */
#include "listsupport.h"

#include "platform/drivepaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

QStringList ListsTest::driveTree() const {
    QStringList out;
    const QDir root(plat::drivesRoot());
    QDirIterator it(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi = it.nextFileInfo();
        // A folder reads "c/x/", a file of 300 bytes "c/x/a.dat300".
        out << root.relativeFilePath(fi.filePath()) + (fi.isDir() ? QStringLiteral("/") : QString::number(fi.size()));
    }
    // The iterator promises no order, so two listings compare only once sorted.
    out.sort();
    return out;
}

bool ListsTest::exists(const QString& w) const {
    const QString h = host(w);
    return !h.isEmpty() && QFileInfo::exists(h);
}

bool ListsTest::isDir(const QString& w) const {
    const QString h = host(w);
    return !h.isEmpty() && QFileInfo(h).isDir();
}
