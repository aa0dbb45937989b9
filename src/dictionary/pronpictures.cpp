/*
 * Turns picture numbers 1 to 67 into phonetic symbols, spoken text and JPEG files. One table,
 * indexed by the number less one, feeds them all: slot text goes through the spoken symbol, the
 * drawing takes the plain one. The installer writes only pictures not yet on disk, so reordering
 * the table would put it out of step with files already made.
 */
#include "pronpictures.h"

#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QBuffer>

namespace {
// Vowels, diphthongs, consonants, then stress and length marks and a few combined sounds.
const char16_t* const kSymbols[kPronunciationPictures] = {
    u"i\u02D0", u"\u026A", u"e", u"\u00E6", u"\u0251\u02D0", u"\u0252", u"\u0254\u02D0", u"\u028A", u"u\u02D0", u"\u028C",
    u"\u025C\u02D0", u"\u0259", u"e\u026A", u"\u0259\u028A", u"a\u026A", u"a\u028A", u"\u0254\u026A", u"\u026A\u0259", u"e\u0259", u"\u028A\u0259",
    u"p", u"b", u"t", u"d", u"k", u"g", u"t\u0283", u"d\u0292", u"f", u"v",
    u"\u03B8", u"\u00F0", u"s", u"z", u"\u0283", u"\u0292", u"h", u"m", u"n", u"\u014B",
    u"l", u"r", u"j", u"w", u"\u02C8", u"\u02CC", u"\u02D0", u"i", u"u", u"\u0254",
    u"\u0251", u"\u025C", u"x", u"\u0294", u"\u0250", u"\u0268", u"\u0289", u"", u"\u0129", u"\u00E3",
    u"\u1EBD", u"\u00F5", u"\u0303", u".", u"-", u"(", u")",
};
} // namespace

QString PronunciationSymbol(int n) {
    // Number 58 is in range and still gives an empty string, so an empty result does not by itself
    // mean a bad number.
    if (n < 1 || n > kPronunciationPictures) return {};
    return QString::fromUtf16(kSymbols[n - 1]);
}

QString PronunciationSpokenSymbol(int n) {
    const QString symbol = PronunciationSymbol(n);
    // Alone, a combining mark is read as nothing, or as a bare "combining" character.
    if (symbol == QStringView(u"\u0303")) return QStringLiteral("tilde above");
    return symbol;
}

QString PronunciationSlotText(const QString& code) {
    const QString c = code.trimmed();
    if (c.isEmpty() || c == QLatin1String("0")) return QStringLiteral("empty");
    bool ok = false;
    // Only a p with exactly two more characters is parsed: "p04" gives 4 and reads as æ, while
    // "p4" and "p68" come back as they are.
    const int n = c.size() == 3 && c.startsWith(u'p', Qt::CaseInsensitive) ? c.mid(1).toInt(&ok) : 0;
    if (!ok || n < 1 || n > kPronunciationPictures) return c;
    const QString symbol = PronunciationSpokenSymbol(n);
    return symbol.isEmpty() ? QStringLiteral("empty") : symbol;
}

QImage DrawPronunciationPicture(int n) {
    // Drawn three times the size the form shows (400 x 495 twips), for a clean print.
    QImage img(80, 99, QImage::Format_RGB32);
    // A new QImage starts with uninitialised pixels, so the fill must come before the blank's
    // early return.
    img.fill(Qt::white);
    const QString symbol = PronunciationSymbol(n);
    if (symbol.isEmpty()) return img;
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(symbol.size() > 2 ? 40 : 56);
    g.setFont(f);
    g.setPen(QColor(0x00, 0x00, 0x80));
    // Cutting 4 pixels off the bottom moves the centre, and so the symbol, 2 pixels up.
    g.drawText(img.rect().adjusted(2, 0, -2, -4), Qt::AlignCenter, symbol);
    return img;
}

PictureReport InstallPronunciationPictures() {
    PictureReport rep;
    for (int n = 1; n <= kPronunciationPictures; ++n) {
        const QString windows = QStringLiteral("c:\\quenbar\\dba\\dic\\pdic\\pron\\p") + plat::twoDigits(n) + QStringLiteral(".jpg");
        const QString host = plat::hostPath(windows);
        if (host.isEmpty()) {
            rep.problems << windows + QStringLiteral(": refused");
            continue;
        }
        // A picture already there is neither made nor a problem, so a run after a complete one
        // reports nothing.
        if (QFileInfo::exists(host)) continue;
        QDir().mkpath(QFileInfo(host).absolutePath());
        QByteArray jpg;
        QBuffer buffer(&jpg);
        buffer.open(QIODevice::WriteOnly);
        QString why;
        // Encoding happens in memory first, so when it fails no file is written, and the loop goes
        // on.
        if (!DrawPronunciationPicture(n).save(&buffer, "JPG", 92) || !plat::writeWholeHostFile(plat::Unshown::NewFile, host, jpg, &why)) {
            rep.problems << windows + QStringLiteral(": not written ") + why;
            continue;
        }
        rep.made << windows;
    }
    return rep;
}
