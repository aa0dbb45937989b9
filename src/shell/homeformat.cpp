/*
 * Keeps the home screen's user-name label in step with its settings record. LoadHomeFormat applies
 * the stored text and look at load, while ApplyHomeFormat makes one change at a time on the label
 * of the home screen form.
 */
#include "homeformat.h"

#include "f10013hom.h"
#include "mshell.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcomdba.h"
#include "suite/mtrap.h"

using namespace plat;

int16_t LoadHomeFormat(QLabel* label) {
    Trapped("1213:26", trap::message(), [&]() -> int16_t {
        FileInfo fi;
        fi.CatalogIndex = 1;
        // Reading would otherwise leave an empty settings file behind.
        if (PopFileData(fi) != 0) return 0;
        FormatRecord r;
        r.RecNo = kUserNameRecord;
        if (ReadFormatRecordFrom(fi, r) != 0) fail();
        // A blank name keeps the designed text. Leading blanks of a real name stay, as only the
        // right side is trimmed for display.
        if (!trimField(r.Text).isEmpty()) label->setText(rtrimBlanks(r.Text));
        const QString fontName = trimField(r.FontName);
        // A name saved before any look was chosen has no font and black on black colours.
        if (fontName.isEmpty()) return 0;
        setFontName(label, fontName);
        // Style 0 is italic and style 1 bold.
        setStyle(label, 0, r.Italic != 0);
        setStyle(label, 1, r.Bold != 0);
        if (r.FontSize > 0) setFontSize(label, ShownFontSize(r.FontSize));
        setForeColor(label, r.ForeColor);
        setBackColor(label, r.BackColor);
        // Comes after both colours are set, because it has to judge them together.
        keepTextReadable(label);
        return 0;
    });
    return 0;
}

namespace {
QLabel* userNameLabel(AppContext& ctx) { return Forms::get<f10013hom>(ctx)->lblsol[1]; }
} // namespace

void ShowHomeUserName(AppContext& ctx, const QString& name) { userNameLabel(ctx)->setText(name); }

// changeKind picks the property; subKind picks the style, or for colours 1 for text and 2 for
// background. Other values change nothing.
int16_t ApplyHomeFormat(AppContext& ctx, int16_t& /*item*/, int16_t& changeKind, int16_t& subKind, FormatRecord& r) {
    Trapped("1213:21", trap::message(), [&]() -> int16_t {
        QLabel* label = userNameLabel(ctx);
        switch (changeKind) {
        case fcFontName: setFontName(label, trimBlanks(r.FontName)); break;
        case fcStyle: toggleStyleInto(label, subKind, r.Italic, r.Bold, r.Underline); break;
        case fcSize:
            // Refused before the label is touched, whereas loading skips such a size.
            if (r.FontSize <= 0) fail();
            setFontSize(label, r.FontSize);
            break;
        case fcColour:
            if (subKind == 1) setForeColor(label, r.ForeColor);
            else if (subKind == 2) {
                setBackColor(label, r.BackColor);
                keepTextReadable(label);
            }
            break;
        default:
            break;
        }
        return 0;
    });
    return 0;
}
