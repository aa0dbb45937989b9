#pragma once
// The stored looks of the E-BOOKS form (settings records 91 to 95) put on its controls at load,
// one changed attribute at a time from the FORMAT dialog, and the Format menu that opens it.
// Everything is found on the form by object name, so any widget carrying these names serves:
//   record 91, the form: the form itself; lbl(0)..lbl(11); chk1(0)..chk1(5); optwtest, optmtest,
//              optexam; chkasave, chkdel; for border and visibility txt1, txt2, txt3 of rows 0 to 2
//   record 92, the lesson title: txtsol(0)
//   records 93, 94, 95, rows 0, 1, 2: txt3(n) and txt1(n); row 1 also txt2(0)
// A control that is missing ends the routine as a failure of that control would.
#include "books/ebooksmodel.h"
#include "suite/appcontext.h"
#include "suite/msettings.h"

#include <QWidget>
#include <cstdint>

// Binds the form under 1205 in the form-number table while it lives, and joins the appliers
// there for the FORMAT dialog (records 91 to 95 only; the stored text of 92 follows txtsol(0),
// of 93 to 95 their txt3 row). Call in the form's load, before the loaders.
void JoinBookFormats(QWidget* form, AppContext& ctx);

// Loaders, in this order, after the selection boxes are ready and before the tab order. Each
// reads its record from the settings file; a record that cannot be read is reported and ends
// the loader (LoadRowFormats keeps the rows before it).
int16_t LoadLabelFormats(QWidget* form, const FileAidTable& aid);    // 91: fore then back colour of the form and its captions
int16_t LoadMaterialFormat(QWidget* form, const FileAidTable& aid);  // 92: colours and text of the lesson title
int16_t LoadRowFormats(QWidget* form, const FileAidTable& aid);      // 93-95: rows emptied, with font, style and colours

// Appliers of one change on the form bound under 1205 (form; null when it is gone). A style
// change toggles the style and hands its new state back in the record.
int16_t ApplyLabelFormat(QWidget* form, int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r);
int16_t ApplyMaterialFormat(QWidget* form, int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r);
int16_t ApplyRowFormat(QWidget* form, int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r);

// Format > mnuf(index), 1 to 5 ("&Form", "&Lesson Title", "&Menu Title", "&Question",
// "&Answer"): opens fformat1 over `opener` for record 90 + index with items 0, 0, 0, 1, 2. Another index does
// nothing.
void BookFormatMenu(AppContext& ctx, QWidget& opener, int index);
