#pragma once
// What the pick lists of the four FORMAT dialogs hold, and the rules by which each dialog
// builds its font list from the display's font names.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// The dialogs, for the lists that differ between them.
enum class FormatDialogKind { fformat1, f0602fmt, f0908fmt, f1301fmt };

struct NamedColour {
    QString name;
    int32_t value;  // &H00BBGGRR: red in the lowest byte
};

namespace fmtlists {
// A colour value from red, green and blue.
constexpr int32_t rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The colour list of a dialog, in list order; a pick's position selects the value.
const QList<NamedColour>& colours(FormatDialogKind d);
QStringList colourNames(FormatDialogKind d);
QStringList styles(FormatDialogKind d);  // f0908fmt sets styles, the others toggle
QStringList sizes();                     // "1" to "50"
QStringList borders();                   // "NoBoarder", "Boarder"
QStringList visibility();                // "Yes", "No"

// The font list of a dialog from the display's names, in the order the list shows them.
// fformat1 and f0908fmt: trimmed, without empty names, names beginning with "@" and names
// already listed; alphabetical. f0602fmt: names as given, without empty names and names
// beginning with "@" or a blank; alphabetical, duplicates kept. f1301fmt: every name, as given.
QStringList fontList(FormatDialogKind d, const QStringList& display);

// 1 when the name, trimmed, equals an entry of the list, trimmed (letter case counts).
int16_t NameInList(const QStringList& list, const QString& name);

// Where a name goes in a list kept in alphabetical order (letter case ignored), after equals.
int sortedInsertPosition(const QStringList& list, const QString& name);
}
