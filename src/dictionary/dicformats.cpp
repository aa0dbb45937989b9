/*
 * Carries stored and newly chosen fonts and colours to the dictionary form. LoadDictFormats reads
 * records 81 and 82 and sets the controls from them. JoinDictFormats registers a target in the
 * form table that sends a later change, by its record number, to the form, its title box or one of
 * its rows. Those three routes choose the controls and share applyTo, which makes the change under
 * a trap.
 */
#include "dicformats.h"

#include "dictionary/f0601dic.h"
#include "formats/formatwidgets.h"
#include "platform/vbtext.h"
#include "suite/formtable.h"
#include "suite/mtrap.h"

#include <QPointer>

using namespace plat;

namespace {
// One change on one group of controls: fonts on the first, colours on all in order.
int16_t applyTo(const char* code, const QList<QWidget*>& fontTargets, const QList<QWidget*>& colourTargets,
                int16_t changeKind, int16_t subKind, FormatRecord& r) {
    // The trap's result is not passed on: applyTo returns 0 even after a failure, so callers can't
    // tell one from its result.
    MessageRecord m;
    Trapped(m, code, trap::message(0), [&]() -> int16_t {
        switch (changeKind) {
        case fcFontName:
            for (QWidget* w : fontTargets) fmtui::setFontName(w, trimBlanks(r.FontName));
            break;
        case fcStyle:
            for (QWidget* w : fontTargets) fmtui::ToggleStyleInto(w, subKind, r);
            break;
        case fcSize:
            for (QWidget* w : fontTargets) fmtui::setFontSize(w, r.FontSize);
            break;
        case fcColour:
            for (QWidget* w : colourTargets) {
                // Sub-kind 1 is the text colour; every other value sets the back colour.
                if (subKind == 1) fmtui::setForeColor(w, r.ForeColor);
                else fmtui::setBackColor(w, r.BackColor);
            }
            break;
        default: break;
        }
        return 0;
    });
    return 0;
}
} // namespace

// Returns 0 in every case. When record 81 can't be read, record 82 is not tried; when only 82
// fails, the colours already set from 81 stay.
int16_t LoadDictFormats(f0601dic& form, const FileAidTable& aid) {
    Trapped("607:27", trap::silent(0), [&]() -> int16_t {
        FormatRecord r81, r82;
        InitFormatRecord(r81);
        r81.RecNo = 81;
        if (ReadFormatRecord(aid, r81) != 0) return 0;
        for (QWidget* w : {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.lbl1)}) {
            fmtui::setForeColor(w, r81.ForeColor);
            fmtui::setBackColor(w, r81.BackColor);
        }
        for (int i = 22; i <= 24; ++i) {
            fmtui::setForeColor(form.opt1[size_t(i)], r81.ForeColor);
            fmtui::setBackColor(form.opt1[size_t(i)], r81.BackColor);
        }
        InitFormatRecord(r82);
        r82.RecNo = 82;
        if (ReadFormatRecord(aid, r82) != 0) return 0;
        QLineEdit* t = form.txtalp;
        t->setText(rtrimBlanks(r82.Text));
        // Read back from the box, so the model holds what the box really took.
        form.model().txtalp = t->text();
        // A blank font name leaves the box's font as it is.
        if (!trimBlanks(r82.FontName).isEmpty()) fmtui::setFontName(t, r82.FontName);
        // The second argument picks the style: 1 bold, 0 italic, 2 underline.
        fmtui::setStyle(t, 1, r82.Bold != 0);
        fmtui::setStyle(t, 0, r82.Italic != 0);
        fmtui::setStyle(t, 2, r82.Underline != 0);
        fmtui::setForeColor(t, r82.ForeColor);
        fmtui::setBackColor(t, r82.BackColor);
        return 0;
    });
    return 0;
}

int16_t ApplyDictFormat(f0601dic& form, int16_t&, int16_t& changeKind, int16_t& subKind, FormatRecord& r) {
    QList<QWidget*> colours = {&form, form.lbl1};
    // Both arrays are used from 1 to 24 here; element 0 is left alone. Fonts go to the form only,
    // colours to the whole list.
    for (int i = 1; i <= 24; ++i) colours << form.opt1[size_t(i)] << form.chkline[size_t(i)];
    colours << form.chkabbrs << form.chkasave << form.chkaud << form.chkdoc << form.chkpic << form.chkvid;
    return applyTo("607:24", {&form}, colours, changeKind, subKind, r);
}

int16_t ApplyDictTitleFormat(f0601dic& form, int16_t&, int16_t& changeKind, int16_t& subKind, FormatRecord& r) {
    return applyTo("607:25", {form.txtalp}, {form.txtalp}, changeKind, subKind, r);
}

int16_t ApplyDictLineFormat(f0601dic& form, int16_t&, int16_t& changeKind, int16_t& subKind, FormatRecord& r) {
    const int n = form.formatRow();
    if (n < 1 || n > 24) {  // no such row: reported as a failed property would be
        MessageRecord m;
        m.LocationCode = QStringLiteral("607:26");
        ShowMessage(m);
        return 0;
    }
    // The range check above must come first: a row of -1 cast to size_t would index far outside
    // txt3.
    QWidget* row = form.txt3[size_t(n)];
    return applyTo("607:26", {row}, {row}, changeKind, subKind, r);
}

void JoinDictFormats(FormTable& forms, f0601dic& form) {
    // The table keeps the lambda, which may outlive the form. QPointer turns null when the form is
    // destroyed, and a change then does nothing.
    QPointer<f0601dic> f(&form);
    FormatTarget t;
    t.accepts = [](int16_t recNo) { return recNo >= 81 && recNo <= 83; };
    t.apply = [f](int16_t& item, int16_t& kind, int16_t& sub, FormatRecord& r) -> int16_t {
        if (!f) return 0;
        if (r.RecNo == 81) return ApplyDictFormat(*f, item, kind, sub, r);
        if (r.RecNo == 82) return ApplyDictTitleFormat(*f, item, kind, sub, r);
        // Record 83 arrives here, and so would any number but 81 and 82; only accepts keeps others
        // out.
        return ApplyDictLineFormat(*f, item, kind, sub, r);
    };
    forms.setFormat(f0601dic::kFormNo, t);
}

// Green and white; both values read the same in red-green-blue and blue-green-red order.
DictWordModel::MarkColours LearnedMarkColours() { return {0x00FF00, 0xFFFFFF}; }
