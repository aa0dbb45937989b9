/*
 * Supplies the entries of the FORMAT dialogs' pick lists: fixed ones for colours, styles, sizes,
 * borders and visibility, and font names filtered from those of the display. Their order carries
 * meaning, because the dialogs use a pick's position as a colour index or as a style, border or
 * visibility value. The sorted font lists grow one name at a time through sortedInsertPosition.
 */
#include "formatlists.h"

#include "platform/vbtext.h"
#include "suite/msettings.h"

namespace fmtlists {
namespace {
const NamedColour kBlack{QStringLiteral("Black"), rgb(0, 0, 0)};
const NamedColour kBlue{QStringLiteral("Blue"), rgb(0, 0, 255)};
const NamedColour kCyan{QStringLiteral("Cyan"), rgb(0, 255, 255)};
const NamedColour kGreen{QStringLiteral("Green"), rgb(0, 255, 0)};
const NamedColour kLightYellow{QStringLiteral("LightYellow"), rgb(255, 255, 128)};
const NamedColour kMagenta{QStringLiteral("Magenta"), rgb(255, 0, 255)};
// Red sits in the lowest byte, so this is 255 + 128 * 256 = 33023, or 0x80FF, the same value that
// kH80FF holds.
const NamedColour kOrange{QStringLiteral("Orange"), rgb(255, 128, 0)};
const NamedColour kPink{QStringLiteral("Pink"), rgb(255, 0, 255)};  // the same value as Magenta
const NamedColour kRed{QStringLiteral("Red"), rgb(255, 0, 0)};
const NamedColour kWhite{QStringLiteral("White"), rgb(255, 255, 255)};
const NamedColour kYellow{QStringLiteral("Yellow"), rgb(255, 255, 0)};
const NamedColour kH80FF{QStringLiteral("H80FF"), rgb(255, 128, 0)};
} // namespace

// The lists are built at the first call and live as long as the program, so callers may keep the
// reference.
const QList<NamedColour>& colours(FormatDialogKind d) {
    static const QList<NamedColour> format1{kBlack, kBlue, kCyan, kGreen, kMagenta, kOrange, kPink, kRed, kWhite, kYellow};
    static const QList<NamedColour> dict{kBlack, kBlue, kCyan, kGreen, kLightYellow, kOrange, kRed, kWhite, kYellow};
    static const QList<NamedColour> titles{kBlack, kBlue, kCyan, kGreen, kRed, kWhite, kYellow};
    static const QList<NamedColour> timed{kBlack, kBlue, kCyan, kGreen, kRed, kWhite, kYellow, kH80FF};
    switch (d) {
    case FormatDialogKind::fformat1: return format1;
    case FormatDialogKind::f0602fmt: return dict;
    case FormatDialogKind::f0908fmt: return titles;
    case FormatDialogKind::f1301fmt: return timed;
    }
    return format1;
}

QStringList colourNames(FormatDialogKind d) {
    QStringList out;
    for (const NamedColour& c : colours(d)) out << c.name;
    return out;
}

// Moving an entry changes what a pick does, since its position is passed on as the style number.
QStringList styles(FormatDialogKind d) {
    if (d == FormatDialogKind::f0908fmt)
        return {QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"), QStringLiteral("BoldItalic"),
                QStringLiteral("UnderLine")};
    return {QStringLiteral("Italic"), QStringLiteral("Bold"), QStringLiteral("UnderLine")};
}

QStringList sizes() {
    QStringList out;
    for (int i = kMinFontSize; i <= kMaxFontSize; ++i) out << QString::number(i);
    return out;
}

QStringList borders() { return {QStringLiteral("NoBoarder"), QStringLiteral("Boarder")}; }
// "Yes" must stay first: pickRecord takes position 0 as visible and the other as hidden.
QStringList visibility() { return {QStringLiteral("Yes"), QStringLiteral("No")}; }

// The list must already be sorted this way. For "arial" in {"Arial", "Courier"} the equal entry is
// passed and the result is 1.
int sortedInsertPosition(const QStringList& list, const QString& name) {
    int pos = 0;
    while (pos < list.size() && QString::compare(list[pos], name, Qt::CaseInsensitive) <= 0) ++pos;
    return pos;
}

int16_t NameInList(const QStringList& list, const QString& name) {
    const QString wanted = plat::trimBlanks(name);
    for (const QString& entry : list)
        if (plat::trimBlanks(entry) == wanted) return 1;
    return 0;
}

QStringList fontList(FormatDialogKind d, const QStringList& display) {
    QStringList out;
    switch (d) {
    case FormatDialogKind::f1301fmt: return display;
    case FormatDialogKind::f0602fmt:
        for (const QString& name : display) {
            // Names are not trimmed here, so one that begins with a blank is dropped rather than
            // cleaned.
            if (name.isEmpty() || name.startsWith(u'@') || name.startsWith(u' ')) continue;
            out.insert(sortedInsertPosition(out, name), name);
        }
        return out;
    case FormatDialogKind::fformat1:
    case FormatDialogKind::f0908fmt:
        for (const QString& raw : display) {
            const QString name = plat::trimBlanks(raw);
            // The test runs on the trimmed name and minds letter case, so "Arial" and "arial" are
            // both listed, side by side.
            if (name.isEmpty() || name.startsWith(u'@') || NameInList(out, name) == 1) continue;
            out.insert(sortedInsertPosition(out, name), name);
        }
        return out;
    }
    return out;
}
}
