#pragma once
// The pieces of vbtext.h on a view of a text, for a routine that walks a long text line by line
// without copying each line: the result is a view into the text given and lives as long as it.
// The rules are vbtext.h's; they are defined beside them in vbtext.cpp.
#include "vbtext.h"

#include <QStringView>

namespace plat {
QStringView trimBlanks(QStringView s);
QStringView ltrimBlanks(QStringView s);
QStringView rtrimBlanks(QStringView s);
QStringView leftStr(QStringView s, int n);
QStringView midStr(QStringView s, int start, int len = -1);
} // namespace plat
