/*
 * Carries one change from a format dialog to the controls of a display screen. RegisterAppliers
 * puts two targets in the form table; a call then looks up the screen by form number, finds the
 * control by object name and hands it to the setters of formatwidgets with the record's values.
 * Form 1305 is split by record number between solution boxes and table, while form 1309 serves a
 * title and a text box. A missing screen or control fails inside the Trapped body of the applier.
 */
#include "m1301fmt.h"

#include "formats/formatwidgets.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

using namespace fmtui;

namespace m1301fmt {
namespace {
QWidget* screenOf(const FormTable& forms, int32_t formNo) {
    auto* s = qobject_cast<QWidget*>(forms.screen(formNo));
    if (!s) fail(QStringLiteral("no screen bound to form %1").arg(formNo));
    return s;
}
} // namespace

void RegisterAppliers(FormTable& forms) {
    // The appliers live in the table they find their screens in.
    FormTable* table = &forms;
    FormatTarget solution;
    solution.apply = [table](int16_t& item, int16_t& kind, int16_t& sub, FormatRecord& r) {
        // Records 84, 85 and 86 go to the solution applier; 83 or 87, like any other number, goes
        // to the table applier.
        return (r.RecNo >= 84 && r.RecNo <= 86) ? ApplySolutionFormat(*table, item, kind, sub, r)
                                                : ApplyTableFormat(*table, item, kind, sub, r);
    };
    forms.setFormat(kSolutionScreen, solution);
    FormatTarget title;
    title.apply = [table](int16_t& item, int16_t& kind, int16_t& sub, FormatRecord& r) {
        return ApplyTitleFormat(*table, item, kind, sub, r);
    };
    forms.setFormat(kTitleScreen, title);
}
} // namespace m1301fmt

namespace {
QWidget* control(QWidget* screen, const QString& name) {
    auto* w = screen->findChild<QWidget*>(name);
    if (!w) fail(QStringLiteral("no control %1").arg(name));
    return w;
}

// Sub-kind 1 sets the fore colour; any other value, 0 and 2 included, sets the back colour.
void applyColour(QWidget* w, int16_t subKind, const FormatRecord& r) {
    if (subKind == 1) setForeColor(w, r.ForeColor);
    else setBackColor(w, r.BackColor);
}

// Every row box takes the inverse of the border txt3(0) had; the record's Border is not read.
void flipBorders(QWidget* screen) {
    // The new style is worked out once, before any box changes, so boxes that differed come out
    // alike. Row 0 has only its txt3 box set; rows 1 to 24 take three boxes each, 73 in all.
    QWidget* first = control(screen, QStringLiteral("txt3(0)"));
    const int16_t style = borderStyle(first) == 0 ? 1 : 0;
    setBorderStyle(first, style);
    for (int row = 1; row <= 24; ++row)
        for (const char* set : {"txt1", "txt2", "txt3"}) setBorderStyle(control(screen, plat::controlName(set, row)), style);
}

// Font name, style, size or colour on one control.
void applyToControl(QWidget* w, int16_t kind, int16_t subKind, FormatRecord& r) {
    switch (kind) {
    case fcFontName: setFontName(w, r.FontName); break;
    // Style goes by the control's present state and not by the flag in r, so applying the same
    // record twice undoes the first call.
    case fcStyle: ToggleStyleInto(w, subKind, r); break;
    case fcSize: setFontSize(w, r.FontSize); break;
    case fcColour: applyColour(w, subKind, r); break;
    default: break;
    }
}
} // namespace

int16_t ApplySolutionFormat(const FormTable& forms, int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r) {
    return Trapped("1314:21", trap::message(0), [&]() -> int16_t {
        QWidget* screen = m1301fmt::screenOf(forms, m1301fmt::kSolutionScreen);
        // Item 99 with a colour change means the whole screen: the form and lbl 0 to 9 are each
        // coloured, as a form's colours do not reach its controls. With another kind, 99 is looked
        // up as a txtsol box.
        if (changeKind == fcColour && item == 99) {
            applyColour(screen, subKind, r);
            for (int i = 0; i <= 9; ++i) applyColour(control(screen, plat::controlName("lbl", i)), subKind, r);
            flipBorders(screen);
            return 0;
        }
        // The kind is tested before the lookup, so a kind outside the range returns 0 without
        // needing a box for the item.
        if (changeKind >= fcFontName && changeKind <= fcColour)
            applyToControl(control(screen, plat::controlName("txtsol", item)), changeKind, subKind, r);
        return 0;
    });
}

int16_t ApplyTableFormat(const FormTable& forms, int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r) {
    return Trapped("1314:22", trap::message(0), [&]() -> int16_t {
        QWidget* screen = m1301fmt::screenOf(forms, m1301fmt::kSolutionScreen);
        // A border change covers the whole table and ignores item; the other kinds touch the one
        // txt3 box that item names.
        if (changeKind == fcBorder) flipBorders(screen);
        else if (changeKind >= fcFontName && changeKind <= fcColour)
            applyToControl(control(screen, plat::controlName("txt3", item)), changeKind, subKind, r);
        return 0;
    });
}

int16_t ApplyTitleFormat(const FormTable& forms, int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r) {
    return Trapped("1314:23", trap::message(0), [&]() -> int16_t {
        QWidget* screen = m1301fmt::screenOf(forms, m1301fmt::kTitleScreen);
        switch (changeKind) {
        case fcFontName:
        case fcSize:
            // Any item other than the title means the text box.
            applyToControl(control(screen, item == 1 ? QStringLiteral("txttitle") : QStringLiteral("txtmat")), changeKind, subKind, r);
            break;
        case fcStyle:
        case fcColour:
            // Style and colour need an exact item, unlike name and size above: item 3 changes the
            // font of txtmat but leaves its style and colours alone.
            if (item == 1 || item == 2)
                applyToControl(control(screen, item == 1 ? QStringLiteral("txttitle") : QStringLiteral("txtmat")), changeKind, subKind, r);
            break;
        default: break;
        }
        return 0;
    });
}
