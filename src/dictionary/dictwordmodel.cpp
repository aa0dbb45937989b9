#include "dictwordmodel.h"

#include "platform/vbtext.h"
#include "suite/appcontext.h"

DictWordModel* dictionaryWord(AppContext& ctx) { return ctx.dictWordSlot().get(); }

std::shared_ptr<DictWordModel> openDictionaryWord(AppContext& ctx) {
    auto word = std::make_shared<DictWordModel>();
    ctx.dictWordSlot().set(word);
    return word;
}

void closeDictionaryWord(AppContext& ctx, const DictWordModel& word) {
    if (ctx.dictWordSlot().get() == &word) ctx.dictWordSlot().set(nullptr);
}

bool DictWordModel::unchosen(const QString& text) { return plat::trimBlanks(text).startsWith(u'?'); }

void DictWordModel::layOver(const Boxes& typed, const Boxes& blank) {
    for (int i = 2; i <= kRows; ++i) {
        const DictRowBoxes &t = typed.rows[i], &b = blank.rows[i];
        DictRowBoxes& r = rows[i];
        if (t.txt3 != b.txt3) r.txt3 = t.txt3;
        if (t.txt2 != b.txt2) r.txt2 = t.txt2;
        if (t.txt1 != b.txt1) r.txt1 = t.txt1;
        if (t.txt0 != b.txt0) r.txt0 = t.txt0;
        if (t.txt3Tip != b.txt3Tip) r.txt3Tip = t.txt3Tip;
        if (t.rowFlag != b.rowFlag) {  // a meaning row opened: shown as it was
            r.rowFlag = t.rowFlag;
            r.txt2Visible = t.txt2Visible, r.txt3Visible = t.txt3Visible;
            r.chklineVisible = t.chklineVisible, r.opt1Visible = t.opt1Visible;
        }
    }
    for (int k = 1; k <= kPictures; ++k)
        if (typed.txtpicno[k] != blank.txtpicno[k]) txtpicno[k] = typed.txtpicno[k], p[k] = typed.p[k];
    if (typed.txtyes != blank.txtyes) txtyes = typed.txtyes;
    tellChanged();
}
