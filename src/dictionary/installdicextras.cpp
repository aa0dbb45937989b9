/*
 * Connects the context's dictionaryWindowRequested signal to one handler that opens the window
 * asked for over its opener, or shows the grammar text. Only the ABBREVIATIONS and PRONUNCIATION
 * windows use the row.
 */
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
// Both ways into the LANGUAGES MENU share this form; the number 1 or 2 tells it which one asked.
void openLanguages(AppContext& ctx, plat::Opener over, int opener) { Forms::showOver<f0609lan>(over, ctx)->setOpener(opener); }
} // namespace

// Call it once for a context: a second call connects a second handler, and each request would be
// served twice.
void InstallDictionaryExtras(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::dictionaryWindowRequested, &ctx, [&ctx](DictWindow w, int row, plat::Opener opener) {
        switch (w) {
        case DictWindow::Abbreviations: Forms::showOver<f0607gra>(opener, ctx)->fillRow(row); break;
        case DictWindow::TotalWords: Forms::showOver<f0603sel>(opener); break;
        case DictWindow::Grammar: ShowGrammarText(ctx, opener); break;
        case DictWindow::Languages: openLanguages(ctx, opener, 1); break;
        case DictWindow::ReaderLanguages: openLanguages(ctx, opener, 2); break;
        case DictWindow::Pronunciation: Forms::showOver<f0608key>(opener, ctx)->openAt(row); break;
        }
    });
}
