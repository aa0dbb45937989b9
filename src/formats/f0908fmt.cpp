#include "f0908fmt.h"

#include "formats/mtitles.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mtrap.h"

using namespace plat;

namespace {
// The form number, converted strictly: a text that is not a number is a failure.
int32_t strictNumber(const QString& text) {
    bool ok = false;
    const double v = trimBlanks(text).toDouble(&ok);
    const std::optional<int32_t> n = ok ? toInt32(v) : std::nullopt;
    if (!n) fail(QStringLiteral("form number is not a number"));
    return *n;
}
} // namespace

f0908fmt::f0908fmt(AppContext& ctx) : FormatDialog(ctx, FormatDialogKind::f0908fmt, QStringLiteral("f0908fmt"), QStringLiteral("FORMAT "),
                                    {QStringLiteral("1"), QStringLiteral("1")}) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    cmb[0]->setToolTip(QStringLiteral("Font Name"));
    cmb[1]->setToolTip(QStringLiteral("Style"));
    for (int k = 2; k <= 5; ++k) cmb[k]->setToolTip(QStringLiteral("Size"));
    fillLists();
}

void f0908fmt::pick(int16_t list) {
    Trapped("", trap::message(0), [&]() -> int16_t {
        int32_t formNo = strictNumber(txt[3]->text());
        // Only the paper headings have a box; another form number changes nothing on screen.
        TitleBox* box = nullptr;
        if (TitleRecordOf(formNo) != 0) {
            box = m_ctx.forms().title(formNo);
            if (!box) fail(QStringLiteral("heading box not loaded"));
        }
        if (box) {
            switch (list) {
            case fcFontName: box->setFontName(trimBlanks(chosenText(0))); break;
            case fcStyle: {
                // Sets, not toggles: every style is cleared first.
                const int style = chosen(1);
                box->setBold(false);
                box->setItalic(false);
                box->setUnderline(false);
                if (style == 1 || style == 3) box->setItalic(true);
                if (style == 2 || style == 3) box->setBold(true);
                if (style == 4) box->setUnderline(true);
                break;
            }
            case fcSize: box->setFontSize(float(Val(chosenText(2)))); break;
            case fcColour: {
                const int32_t value = fmtlists::colours(kind()).at(chosen(3)).value;
                if (askYesNo(QStringLiteral("Is It Fore Color?")))
                    box->setForeColor(value);
                else
                    box->setBackColor(value);
                break;
            }
            default: return 0;
            }
        }
        FormatRecord r;
        QString why;
        const ShownSave saved = saveOverAnother(
            QStringLiteral("The heading"),
            [&](bool overAnother) { return SaveTitle(m_ctx.forms(), m_ctx.fileAidTable(), formNo, r, &why, overAnother); },
            [&] { ShowStoredTitle(m_ctx.forms(), m_ctx.fileAidTable(), formNo); });
        switch (saved) {
        case ShownSave::Saved: stored(list); return 0;
        // The other copy's heading is on show: the list no longer stands for it.
        case ShownSave::TheirsShown: notStored(list, QString(), [] {}); return 0;
        // Nothing written: the pick stays on the heading, as the user left it.
        case ShownSave::Cancelled: return 0;
        default: break;
        }
        // The picked look goes back to the stored one; the heading's text stays as typed.
        const auto showStored = [&] {
            FormatRecord back;
            back.RecNo = TitleRecordOf(formNo);
            QString unread;
            if (!box || ReadFormatRecord(m_ctx.fileAidTable(), back, &unread) != 0) return;
            switch (list) {
            case fcFontName: box->setFontName(back.FontName); break;
            case fcStyle:
                box->setItalic(back.Italic != 0);
                box->setBold(back.Bold != 0);
                box->setUnderline(back.Underline != 0);
                break;
            case fcSize: box->setFontSize(ShownFontSize(back.FontSize)); break;
            case fcColour:
                box->setForeColor(back.ForeColor);
                box->setBackColor(back.BackColor);
                break;
            default: break;
            }
        };
        // A heading refused as typed has been said already (no cause here).
        notStored(list, why, showStored);
        return 0;
    });
}

f0908fmt* OpenTitleFormatDialog(AppContext& ctx, QWidget& opener, int32_t formNo) {
    f0908fmt* f = Forms::showOver<f0908fmt>(opener, ctx);
    f->txt[3]->setText(QString::number(formNo));
    f->showStoredLook(TitleRecordOf(formNo));
    return f;
}

int16_t FontInList(AppContext& ctx, const QString& name) {
    return FontInDialogList([&ctx]() -> FormatDialog* { return Forms::get<f0908fmt>(ctx); }, name);
}
