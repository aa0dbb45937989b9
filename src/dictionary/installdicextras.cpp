#include "installdicextras.h"

#include "dictionary/f0603sel.h"
#include "dictionary/f0607gra.h"
#include "dictionary/f0608key.h"
#include "dictionary/f0609lan.h"
#include "dictionary/grammartext.h"
#include "platform/ui/forms.h"

using plat::Forms;
using DictWindow = AppContext::DictionaryWindow;

namespace {
// The right arrow names the first free meaning row; "&Abbrs" names none and sets nothing.
void openAbbreviations(AppContext& ctx, int row) {
    f0607gra* f = Forms::show<f0607gra>(ctx);
    if (row <= 0) return;
    f->txtcnt->setText(QString::number(row));
    if (row == 4) {
        f->txtpos->setText(QStringLiteral("1"));
        f->lblLabels[1]->setText(QStringLiteral("PARTS OF SPEECH"));
    } else {
        f->txtpos->setText(QStringLiteral("0"));
    }
}

void openLanguages(AppContext& ctx, int opener) { Forms::show<f0609lan>(ctx)->setOpener(opener); }
} // namespace

void InstallDictionaryExtras(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::dictionaryWindowRequested, &ctx, [&ctx](DictWindow w, int row) {
        switch (w) {
        case DictWindow::Abbreviations: openAbbreviations(ctx, row); break;
        case DictWindow::TotalWords: Forms::show<f0603sel>(); break;
        case DictWindow::Grammar: ShowGrammarText(ctx); break;
        case DictWindow::Languages: openLanguages(ctx, 1); break;
        case DictWindow::ReaderLanguages: openLanguages(ctx, 2); break;
        case DictWindow::Pronunciation: Forms::show<f0608key>(ctx)->openAt(row); break;
        }
    });
}
