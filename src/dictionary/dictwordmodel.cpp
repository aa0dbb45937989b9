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
