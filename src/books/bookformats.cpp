/*
 * Puts the formats stored in records 91 to 95 on the controls of one form, and takes changes to
 * them from the shared format dialog. The loaders read a record and set the controls from it;
 * JoinBookFormats registers a target that sends a changed record to an applier by its number, and
 * BookFormatMenu opens the dialog on one of the five. Controls are looked up by name at each call,
 * so a renamed control breaks both paths. Loaders and appliers work inside a trap and return 0
 * whatever happened there.
 */
#include "bookformats.h"

#include "formats/fformat1.h"
#include "formats/formatwidgets.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

#include <QPointer>
#include <QStringList>

using namespace fmtui;
using plat::controlName;

namespace {
// The rows run on from the first row record: row 0 is 93, row 1 is 94 and row 2 is 95.
constexpr int16_t kLabelRecord = 91, kTitleRecord = 92, kFirstRowRecord = 93, kLastRowRecord = 95;

// Callers use the result without a null test, so a missing name has to end in fail here, which
// also puts the name in the message.
QWidget* control(QWidget* form, const QString& name) {
    auto* w = form->findChild<QWidget*>(name);
    if (!w) fail(QStringLiteral("no control %1").arg(name));
    return w;
}

// The pointer kept by the target turns null when the form is destroyed; this stops an applier
// before it searches a form that is gone.
QWidget* boundForm(QWidget* form) {
    if (!form) fail(QStringLiteral("no screen bound to form %1").arg(kBookFormNo));
    return form;
}

// The form and what record 91 colours, in the order the colours go on.
QList<QWidget*> labelControls(QWidget* form) {
    QList<QWidget*> out{form};
    for (int i = 0; i <= 11; ++i) out << control(form, controlName("lbl", i));
    for (int i = 0; i <= 5; ++i) out << control(form, controlName("chk1", i));
    for (const char* n : {"optwtest", "optmtest", "optexam", "chkasave", "chkdel"}) out << control(form, QLatin1String(n));
    return out;
}

// txt3(n), txt1(n) and, for the question row, its code box txt2(0).
QList<QWidget*> rowControls(QWidget* form, int row) {
    // The order is relied on: ApplyRowFormat takes the first entry as the text box and the second
    // as its label box, so further controls belong at the end.
    QList<QWidget*> out{control(form, controlName("txt3", row)), control(form, controlName("txt1", row))};
    if (row == 1) out << control(form, controlName("txt2", 0));
    return out;
}

// Sub-kind 1 is the text colour and 2 the background; with another value the control keeps both.
void applyColour(QWidget* w, int16_t subKind, const FormatRecord& r) {
    if (subKind == 1) setForeColor(w, r.ForeColor);
    else if (subKind == 2) setBackColor(w, r.BackColor);
}

void readRecord(const FileAidTable& aid, FormatRecord& r, int16_t recNo) {
    // The number is set before the read, because the record itself is what tells ReadFormatRecord
    // which one is wanted.
    r.RecNo = recNo;
    if (ReadFormatRecord(aid, r) != 0) fail();
}
} // namespace

void JoinBookFormats(QWidget* form, AppContext& ctx) {
    ctx.forms().bindScreen(kBookFormNo, form);
    // The appliers reach the form while it lives; once gone they end as for a missing form.
    const QPointer<QWidget> bound(form);
    FormatTarget t;
    t.apply = [bound](int16_t& item, int16_t& kind, int16_t& sub, FormatRecord& r) -> int16_t {
        if (r.RecNo == kLabelRecord) return ApplyLabelFormat(bound, item, kind, sub, r);
        if (r.RecNo == kTitleRecord) return ApplyMaterialFormat(bound, item, kind, sub, r);
        // What is neither 91 nor 92 is handled as a row, and the row comes from the item number,
        // not from the record number; the two must be passed as a matching pair.
        return ApplyRowFormat(bound, item, kind, sub, r);
    };
    t.accepts = [](int16_t recNo) { return recNo >= kLabelRecord && recNo <= kLastRowRecord; };
    ctx.forms().setFormat(kBookFormNo, t);
}

int16_t LoadLabelFormats(QWidget* form, const FileAidTable& aid) {
    Trapped("1213:26", trap::message(0), [&]() -> int16_t {
        FormatRecord r;
        readRecord(aid, r, kLabelRecord);
        // The whole list is gathered before the first colour goes on, so a missing control ends
        // the load with the old colours still in place.
        const QList<QWidget*> controls = labelControls(form);
        for (QWidget* w : controls) setForeColor(w, r.ForeColor);
        for (QWidget* w : controls) setBackColor(w, r.BackColor);
        return 0;
    });
    return 0;
}

int16_t LoadMaterialFormat(QWidget* form, const FileAidTable& aid) {
    Trapped("1213:26", trap::message(0), [&]() -> int16_t {
        FormatRecord r;
        readRecord(aid, r, kTitleRecord);
        QWidget* title = control(form, controlName("txtsol", 0));
        setBackColor(title, r.BackColor);
        setForeColor(title, r.ForeColor);
        setControlText(title, plat::rtrimBlanks(r.Text));
        return 0;
    });
    return 0;
}

int16_t LoadRowFormats(QWidget* form, const FileAidTable& aid) {
    Trapped("1213:26", trap::message(0), [&]() -> int16_t {
        // Rows are finished one at a time: if the record for row 1 cannot be read, row 0 already
        // has its new look while rows 1 and 2 keep theirs.
        for (int row = 0; row <= 2; ++row) {
            FormatRecord r;
            readRecord(aid, r, int16_t(kFirstRowRecord + row));
            // Shown within what the rows take; the file keeps its own size.
            const float size = RowFontSize(r.FontSize);
            QWidget* text = control(form, controlName("txt3", row));
            setControlText(text, QString());
            setFontName(text, r.FontName);
            // The style numbers are 1 for bold, 0 for italic and 2 for underline, not the order of
            // the record's fields.
            setStyle(text, 1, r.Bold != 0);
            setStyle(text, 0, r.Italic != 0);
            setStyle(text, 2, r.Underline != 0);
            setFontSize(text, size);
            setForeColor(text, r.ForeColor);
            setBackColor(text, r.BackColor);
            // The companion boxes share the font, size and colours but get no style here. For row
            // 1 they are txt2(0) and txt1(1), for the other rows just txt1.
            QList<QWidget*> others;
            if (row == 1) others << control(form, controlName("txt2", 0));
            others << control(form, controlName("txt1", row));
            for (QWidget* w : others) {
                setFontName(w, r.FontName);
                setFontSize(w, size);
                setForeColor(w, r.ForeColor);
                setBackColor(w, r.BackColor);
            }
        }
        return 0;
    });
    return 0;
}

// How far a change reaches depends on its kind: font, style and size are set on the form itself,
// colours on the whole list of labelControls, a border on the nine txt1, txt2 and txt3 boxes, and
// visibility on the three txt2 boxes.
int16_t ApplyLabelFormat(QWidget* bound, int16_t& /*item*/, int16_t& changeKind, int16_t& subKind, FormatRecord& r) {
    Trapped("1213:27", trap::message(0), [&]() -> int16_t {
        QWidget* form = boundForm(bound);
        switch (changeKind) {
        case fcFontName: setFontName(form, plat::trimBlanks(r.FontName)); break;
        case fcStyle: ToggleStyleInto(form, subKind, r); break;
        case fcSize: setFontSize(form, r.FontSize); break;
        case fcColour:
            for (QWidget* w : labelControls(form)) applyColour(w, subKind, r);
            break;
        case fcBorder:
            for (int row = 0; row <= 2; ++row)
                for (const char* set : {"txt1", "txt2", "txt3"}) setBorderStyle(control(form, controlName(set, row)), r.Border);
            break;
        case fcVisible:
            for (int row = 0; row <= 2; ++row) control(form, controlName("txt2", row))->setVisible(r.Visible != 0);
            break;
        default: break;
        }
        return 0;
    });
    return 0;
}

int16_t ApplyMaterialFormat(QWidget* bound, int16_t& /*item*/, int16_t& changeKind, int16_t& subKind, FormatRecord& r) {
    Trapped("1205:ppr", trap::silent(0), [&]() -> int16_t {
        QWidget* title = control(boundForm(bound), controlName("txtsol", 0));
        switch (changeKind) {
        case fcFontName: setFontName(title, r.FontName); break;
        case fcStyle: ToggleStyleInto(title, subKind, r); break;
        case fcSize:
            // A size of 0 or less becomes 12, and since the record is passed by reference the
            // caller sees the 12 too.
            if (r.FontSize <= 0) r.FontSize = 12;
            setFontSize(title, r.FontSize);
            break;
        case fcColour: applyColour(title, subKind, r); break;
        default: break;
        }
        return 0;
    });
    return 0;
}

int16_t ApplyRowFormat(QWidget* bound, int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r) {
    Trapped("1213:21", trap::message(0), [&]() -> int16_t {
        // The item is the row number, so item 1 gives txt3(1), txt1(1) and the code box txt2(0).
        const QList<QWidget*> row = rowControls(boundForm(bound), item);
        switch (changeKind) {
        case fcFontName:
            for (QWidget* w : row) setFontName(w, plat::trimBlanks(r.FontName));
            break;
        case fcStyle:
            // The toggle is made on the text box alone and its outcome copied to the label box.
            // Toggling both would keep them apart if they had started out different.
            ToggleStyleInto(row[0], subKind, r);
            // Italic and bold reach the row's label box too; underline stays on the text.
            if (subKind == 0 || subKind == 1) setStyle(row[1], subKind, hasStyle(row[0], subKind));
            break;
        case fcSize:
            for (QWidget* w : row) setFontSize(w, r.FontSize);
            break;
        case fcColour:
            for (QWidget* w : row) applyColour(w, subKind, r);
            break;
        default: break;
        }
        return 0;
    });
    return 0;
}

void BookFormatMenu(AppContext& ctx, QWidget& opener, int index) {
    static constexpr int16_t kItems[] = {0, 0, 0, 1, 2};
    // The check comes before the table is read, as index - 1 must lie within its five entries.
    // Index 4, for example, opens record 94 with item 1, and index 5 record 95 with item 2.
    if (index < 1 || index > 5) return;
    Trapped("", trap::silent(0), [&]() -> int16_t {
        plat::Forms::get<fformat1>(ctx)->cmb[2]->setEnabled(true);
        OpenFormatDialog(ctx, opener, kBookFormNo, kItems[index - 1], int16_t(kLabelRecord + index - 1));
        return 0;
    });
}
