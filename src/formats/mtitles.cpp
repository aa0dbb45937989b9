/*
 * Moves heading text and look between the title records and the heading boxes bound in the form
 * table. Loading reads a record, keeps its bytes in the box's shown and puts the look on the box.
 * Saving reads the record afresh under the settings lock, lays the new values over it, has it
 * written against shown and then renews shown from the bytes written. Both sides depend on shown
 * being kept in step, as it is what reveals another copy's change. The save routines answer Saved,
 * ChangedByAnother or Failed.
 */
#include "mtitles.h"

#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <algorithm>

using namespace plat;

namespace {
TitleBox& boxOf(const FormTable& forms, int32_t formNo) {
    TitleBox* b = forms.title(formNo);
    if (!b) fail(QStringLiteral("no heading box for form %1").arg(formNo));
    return *b;
}

// The box's heading into the record; every other field keeps what the record holds.
int16_t titleFromForm(const FormTable& forms, const char* code, int32_t formNo, FormatRecord& r) {
    // Text and font name are brought to the field widths of the record, so code that shows them
    // has to deal with trailing blanks. A failure part way leaves the fields already copied in r.
    return Trapped(code, trap::message(0), [&]() -> int16_t {
        TitleBox& b = boxOf(forms, formNo);
        r.Text = fixedWidth(b.text(), FormatRecord::kTextWidth);
        r.FontName = fixedWidth(b.fontName(), FormatRecord::kFontNameWidth);
        r.FontSize = b.fontSize();
        r.Italic = flag(b.italic());
        r.Underline = flag(b.underline());
        r.Bold = flag(b.bold());
        r.BackColor = b.backColor();
        r.ForeColor = b.foreColor();
        return 0;
    });
}

// The paper headings take the font name as stored, trailing blanks and all.
void putPaperTitle(const FormTable& forms, int32_t formNo, const FormatRecord& r) {
    TitleBox& b = boxOf(forms, formNo);
    // Only blanks at the end are dropped, so a heading that starts with blanks keeps them.
    b.setText(rtrimBlanks(r.Text));
    b.setFontName(r.FontName);
    b.setFontSize(ShownFontSize(r.FontSize));
    // Any non-zero flag counts as on, -1 as well as 1.
    b.setItalic(r.Italic != 0);
    b.setUnderline(r.Underline != 0);
    b.setBold(r.Bold != 0);
    b.setBackColor(r.BackColor);
    b.setForeColor(r.ForeColor);
}
} // namespace

int16_t TitleRecordOf(int32_t formNo) {
    switch (formNo) {
    case TitleBoxes::kExamMenu: return 121;
    case TitleBoxes::kQuestionPaper: return 122;
    case TitleBoxes::kAnswerPaper: return 123;
    // The save and load routines test for this 0 before they look for a box.
    default: return 0;
    }
}

int16_t LoadMenuTitle(const FormTable& forms, const FileAidTable& aid) {
    MessageRecord m;
    return Trapped(m, "1213:26", trap::message(0), [&]() -> int16_t {
        FormatRecord r;
        r.RecNo = 121;
        // A failed read shows its message and still returns 0, with the box and its shown left as
        // they were, so the return value does not tell a caller whether the heading was loaded.
        if (ReadFormatRecord(aid, r) == 1) {
            m.Result = ShowMessage(m);
            return 0;
        }
        TitleBox& b = boxOf(forms, TitleBoxes::kExamMenu);
        // The raw record bytes are kept, not the values put on the box, because the text and font
        // name are trimmed below and would no longer match the file.
        b.shown = ShownFormatRecord(aid, 121, r.raw);
        b.setText(rtrimBlanks(r.Text));
        b.setFontName(trimBlanks(r.FontName));
        b.setItalic(r.Italic != 0);
        b.setBold(r.Bold != 0);
        b.setUnderline(r.Underline != 0);
        b.setFontSize(ShownFontSize(r.FontSize));
        b.setForeColor(r.ForeColor);
        b.setBackColor(r.BackColor);
        return 0;
    });
}

ShownSave SaveMenuTitle(const FileAidTable& aid, FormatRecord& r, ShownRecord* shown, bool overAnother) {
    MessageRecord m;
    // Failed stands until a later step replaces it, so each early return and each trapped failure
    // is reported as Failed.
    ShownSave out = ShownSave::Failed;
    QString notEdited;  // said in a box with its cause once the lock is let go
    Trapped(m, "901:31", trap::message(1), [&]() -> int16_t {
        if (RefuseUnstorableText(QStringLiteral("The heading"), rtrimBlanks(r.Text))) return 1;
        const SettingsLock held(aid);  // read and written back under one lock
        if (!held.ok()) {
            notEdited = trap::withCause(QStringLiteral("Title Not Edited"), held.error());
            return 1;
        }
        FormatRecord stored;
        stored.RecNo = r.RecNo;
        if (ReadFormatRecord(aid, stored) == 1) {
            m.MessageText = QStringLiteral("Title Not Found");
            m.Result = ShowMessage(m);
            return 1;
        }
        // The read may have replaced the number with whatever the record's own field holds, so it
        // is put back before the write.
        stored.RecNo = r.RecNo;
        stored.Text = r.Text;
        // Only the text is written, so only the text is compared.
        ShownRecord against = shown ? shownOf(*shown, r.RecNo) : ShownRecord::neverShown(r.RecNo);
        const int length = int(against.bytes.size());
        constexpr int textEnd = FormatRecord::oText + FormatRecord::kTextWidth;
        // Two {start, length} spans left out of the comparison: all before the text and all after
        // it. With a text field at 10, 50 wide, in 80 bytes they would be {0, 10} and {60, 20}.
        // With no bytes kept, length is 0 and max turns the negative second length into 0.
        against.passing = {{0, FormatRecord::oText}, {textEnd, std::max(0, length - textEnd)}};
        QByteArray written;
        const GuardedWrite w = WriteShownFormatRecord(aid, stored, against, overAnother, &written);
        if (w.result == GuardedWrite::Result::ChangedByAnother) {
            out = ShownSave::ChangedByAnother;
            return 0;
        }
        if (!w.written()) {
            notEdited = trap::withCause(QStringLiteral("Title Not Edited"), w.message);
            return 1;
        }
        // Only the text bytes are renewed. The rest was not compared, and taking it in would hide
        // another copy's change of look from a later SaveTitle that uses the same shown.
        if (shown && shown->isShown() && shown->recordNo == r.RecNo && shown->bytes.size() >= textEnd)
            shown->bytes.replace(FormatRecord::oText, FormatRecord::kTextWidth, written.mid(FormatRecord::oText, FormatRecord::kTextWidth));
        out = ShownSave::Saved;
        return 0;
    });
    if (!notEdited.isEmpty()) trap::sayLogged(notEdited);
    return out;
}

namespace {
// The title record of a form number read into r; false after "Title Not Found" was shown (or,
// given `why`, left there with its cause).
bool readTitleRecord(const FileAidTable& aid, MessageRecord& m, int32_t formNo, FormatRecord& r, QString* why = nullptr) {
    // A form number without a title record keeps the number the caller put in r: form 0 with
    // r.RecNo 122 reads record 122.
    if (const int16_t recNo = TitleRecordOf(formNo)) r.RecNo = recNo;
    const int16_t recNo = r.RecNo;
    if (ReadFormatRecord(aid, r, why) == 0) {
        // The record's own number field may hold anything (installed data holds 0): it is written back where it was read.
        r.RecNo = recNo;
        return true;
    }
    m.MessageText = QStringLiteral("Title Not Found");
    if (why) *why = trap::withCause(m.MessageText, *why);
    else m.Result = ShowMessage(m);
    return false;
}
} // namespace

ShownSave SaveTitle(const FormTable& forms, const FileAidTable& aid, int32_t& formNo, FormatRecord& r, QString* why,
                    bool overAnother) {
    MessageRecord m;
    if (why) why->clear();
    ShownSave out = ShownSave::Failed;
    // With why given, the trap is silent, and the not-found and not-written exits return 1 with
    // their cause in why. Without it they show their message and return 0. This number only serves
    // the check after the trap; callers see out.
    const int16_t result = Trapped(m, "901:36", why ? trap::silent() : trap::message(0), [&]() -> int16_t {
        // The heading is checked before the lock is taken: no box waits while it is held.
        if (TitleRecordOf(formNo) != 0 &&
            RefuseUnstorableText(QStringLiteral("The heading"),
                                 rtrimBlanks(fixedWidth(boxOf(forms, formNo).text(), FormatRecord::kTextWidth))))
            return 1;
        const SettingsLock held(aid);  // read and written back under one lock
        if (!held.ok()) fail(held.error());
        // Reading under the lock gives the copy below a current base, so record fields the box
        // does not supply go back as the file has them.
        if (!readTitleRecord(aid, m, formNo, r, why)) return why ? 1 : 0;
        // A copy that fails part way has reported itself; what it copied is written all the same.
        switch (formNo) {
        case TitleBoxes::kExamMenu: MenuTitleFromForm(forms, r); break;
        case TitleBoxes::kQuestionPaper: PaperTitleFromForm(forms, r); break;
        case TitleBoxes::kAnswerPaper: AnswerTitleFromForm(forms, r); break;
        default: break;
        }
        // For any other form number nothing was copied from a box, so r goes to the write as read,
        // with a neverShown state to compare with.
        TitleBox* box = TitleRecordOf(formNo) != 0 ? forms.title(formNo) : nullptr;
        QByteArray written;
        const GuardedWrite w = WriteShownFormatRecord(aid, r, box ? box->shown : ShownRecord::neverShown(r.RecNo), overAnother, &written);
        if (w.result == GuardedWrite::Result::ChangedByAnother) {
            out = ShownSave::ChangedByAnother;
            return 0;
        }
        if (!w.written()) {
            m.MessageText = trap::withCause(QStringLiteral("Title Not Edited"), w.message);
            if (why) *why = m.MessageText;
            else m.Result = ShowMessage(m);
            return why ? 1 : 0;
        }
        // The next save of this box is compared with the bytes just written, not with those of the
        // earlier load. The ChangedByAnother exit above leaves shown as it was.
        if (box) box->shown = ShownFormatRecord(aid, r.RecNo, written);
        out = ShownSave::Saved;
        return 0;
    });
    // A failure given up by the trap (the lock not got) leaves its cause in the record.
    if (why && result != 0 && why->isEmpty()) *why = m.MessageText;
    return out;
}

int16_t LoadTitle(const FormTable& forms, const FileAidTable& aid, int32_t& formNo, FormatRecord& r) {
    MessageRecord m;
    return Trapped(m, "901:32", trap::message(0), [&]() -> int16_t {
        if (!readTitleRecord(aid, m, formNo, r)) return 0;
        // Only a bound box can keep the record. Without one the applier below fails in its own
        // trap, and as its result is not passed on, this routine still returns 0.
        if (TitleBox* box = TitleRecordOf(formNo) != 0 ? forms.title(formNo) : nullptr)
            box->shown = ShownFormatRecord(aid, TitleRecordOf(formNo), r.raw);
        switch (formNo) {
        case TitleBoxes::kExamMenu: ApplyMenuTitle(forms, r); break;
        case TitleBoxes::kQuestionPaper: ApplyPaperTitle(forms, r); break;
        case TitleBoxes::kAnswerPaper: ApplyAnswerTitle(forms, r); break;
        default: break;
        }
        return 0;
    });
}

void ShowStoredTitle(const FormTable& forms, const FileAidTable& aid, int32_t formNo) {
    // The exam menu's loader puts its text on the box too; LoadTitle leaves that one's text.
    if (formNo == TitleBoxes::kExamMenu) {
        LoadMenuTitle(forms, aid);
        return;
    }
    // r needs no number here, as readTitleRecord fills it in from formNo: 905 gives 122.
    FormatRecord r;
    LoadTitle(forms, aid, formNo, r);
}

int16_t MenuTitleFromForm(const FormTable& forms, FormatRecord& r) { return titleFromForm(forms, "901:37", TitleBoxes::kExamMenu, r); }
int16_t PaperTitleFromForm(const FormTable& forms, FormatRecord& r) { return titleFromForm(forms, "901:38", TitleBoxes::kQuestionPaper, r); }
int16_t AnswerTitleFromForm(const FormTable& forms, FormatRecord& r) { return titleFromForm(forms, "901:39", TitleBoxes::kAnswerPaper, r); }

// Puts on the look only; a caller that also needs the heading text goes through LoadMenuTitle.
int16_t ApplyMenuTitle(const FormTable& forms, FormatRecord& r) {
    return Trapped("901:33", trap::message(QStringLiteral("Menu Title Not Found"), 0), [&]() -> int16_t {
        TitleBox& b = boxOf(forms, TitleBoxes::kExamMenu);
        b.setFontName(r.FontName);
        b.setFontSize(ShownFontSize(r.FontSize));
        b.setItalic(r.Italic != 0);
        b.setUnderline(r.Underline != 0);
        b.setBold(r.Bold != 0);
        b.setBackColor(r.BackColor);
        b.setForeColor(r.ForeColor);
        return 0;
    });
}

// The trap is silent, so a question paper heading that is not bound gives no message, where
// ApplyMenuTitle reports it.
int16_t ApplyPaperTitle(const FormTable& forms, FormatRecord& r) {
    return Trapped("901:34", trap::silent(0), [&]() -> int16_t {
        putPaperTitle(forms, TitleBoxes::kQuestionPaper, r);
        return 0;
    });
}

int16_t ApplyAnswerTitle(const FormTable& forms, FormatRecord& r) {
    return Trapped("901:34", trap::silent(0), [&]() -> int16_t {
        putPaperTitle(forms, TitleBoxes::kAnswerPaper, r);
        return 0;
    });
}
