#pragma once
// How the format dialogs reach the screens they format. A screen joins the table under its
// form number with its applier; a dialog looks the number up at every pick, so a screen that
// is not built yet simply has no entry and its picks change nothing.
#include "suite/msettings.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// One change: the item (which part of the element), the change kind (as UpdateFormatRecord
// stores it), the sub-kind (style 0 italic, 1 bold, 2 underline; colour 1 fore, 2 back; else 99)
// and the record carrying the one changed attribute. For a style change the applier writes the
// new state into the record's Italic, Bold or Underline.
using FormatApplier = std::function<int16_t(int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r)>;

struct FormatTarget {
    FormatApplier apply;
    // The records the screen formats. fformat1 ends a pick for any other record without
    // applying or storing; the other dialogs only skip the applier. Null: every record.
    std::function<bool(int16_t recNo)> accepts;
    // The element's live text, handed to the store so the stored text follows the screen.
    // Null, or nullopt for a record: no text is handed and the stored text becomes blank.
    std::function<std::optional<QString>(int16_t recNo)> liveText;
    // False: the change lasts on the screen only.
    bool store = true;
    // Runs after a successful store, with the record as stored.
    std::function<void(const FormatRecord& r)> afterStore;
};

class FormatAppliers {
public:
    // Joins (or replaces) the entry of a form number.
    static void add(int32_t formNo, FormatTarget target);
    static void remove(int32_t formNo);
    // A copy, so an applier may change the table while it runs.
    static std::optional<FormatTarget> find(int32_t formNo);
};
