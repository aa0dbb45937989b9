#pragma once
// Windows-1252 text for record fields. Every byte value maps to one character and back,
// so regional-language bytes stored in these files survive a read and a write unchanged.
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace plat {
QString fromAnsi(const QByteArray& bytes);
QByteArray toAnsi(const QString& text);
// The same bytes written to out, one per character of text, without a buffer of their own.
void toAnsi(QStringView text, char* out);
QChar ansiChar(unsigned char byte);
// True when every character of text has a byte of its own, so a field stores it byte for byte.
bool fitsAnsi(const QString& text);
// The first character of text that has no byte (a surrogate pair whole); empty when it fits.
QString firstUnstorable(const QString& text);
}
