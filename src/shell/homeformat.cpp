#include "homeformat.h"

#include "f10013hom.h"
#include "suite/mcomdba.h"
#include "suite/mtrap.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "shellform.h"

using namespace plat;

int16_t LoadHomeFormat(QLabel* label) {
    MessageRecord m;
    Trapped(m, "1213:26", trap::message(), [&]() -> int16_t {
        FileInfo fi;
        fi.CatalogIndex = 1;
        // Reading would otherwise leave an empty settings file behind.
        if (PopFileData(fi) != 0) return 0;
        FormatRecord r;
        r.RecNo = 79;
        if (ReadFormatRecordFrom(fi, r) != 0) fail();
        if (!trimField(r.Text).isEmpty()) label->setText(rtrimBlanks(r.Text));
        const QString fontName = trimField(r.FontName);
        // A name saved before any look was chosen has no font and black on black colours.
        if (fontName.isEmpty()) return 0;
        QFont f = label->font();
        f.setFamily(fontName);
        f.setItalic(r.Italic != 0);
        f.setBold(r.Bold != 0);
        if (r.FontSize > 0) f.setPointSizeF(r.FontSize);
        label->setFont(f);
        SetForeColor(label, r.ForeColor);
        SetBackColor(label, r.BackColor);
        return 0;
    });
    return 0;
}

int16_t ApplyHomeFormat(int16_t& /*item*/, int16_t& changeKind, int16_t& subKind, FormatRecord& r) {
    MessageRecord m;
    Trapped(m, "1213:21", trap::message(), [&]() -> int16_t {
        QLabel* label = Forms::get<f10013hom>()->lblsol[1];
        QFont f = label->font();
        switch (changeKind) {
        case fcFontName:
            f.setFamily(trimBlanks(r.FontName));
            label->setFont(f);
            break;
        case fcStyle:
            if (subKind == 0) { f.setItalic(!f.italic()); label->setFont(f); r.Italic = flag(label->font().italic()); }
            else if (subKind == 1) { f.setBold(!f.bold()); label->setFont(f); r.Bold = flag(label->font().bold()); }
            else if (subKind == 2) { f.setUnderline(!f.underline()); label->setFont(f); r.Underline = flag(label->font().underline()); }
            break;
        case fcSize:
            if (r.FontSize <= 0) fail();
            f.setPointSizeF(r.FontSize);
            label->setFont(f);
            break;
        case fcColour:
            if (subKind == 1) SetForeColor(label, r.ForeColor);
            else if (subKind == 2) SetBackColor(label, r.BackColor);
            break;
        default:
            break;
        }
        return 0;
    });
    return 0;
}
