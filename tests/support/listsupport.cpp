#include "listsupport.h"

#include <QFileInfo>

bool ListsTest::exists(const QString& w) const {
    const QString h = host(w);
    return !h.isEmpty() && QFileInfo::exists(h);
}

bool ListsTest::isDir(const QString& w) const {
    const QString h = host(w);
    return !h.isEmpty() && QFileInfo(h).isDir();
}
