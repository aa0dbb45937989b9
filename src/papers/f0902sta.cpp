/*
 * Fills in the look of the shared welcome screen and answers its two hooks: start shows the menu
 * with the stored context, and exit unloads this screen and nothing else.
 */
#include "f0902sta.h"

#include "f0904mnu.h"
#include "platform/ui/forms.h"

namespace {
WelcomeLook papersLook() {
    WelcomeLook look{QStringLiteral("f0902sta"), QStringLiteral("QUESTION PAPERS"), QStringLiteral("D-AZIRAD"),
                     0x00000080, 0x000000C0, "902:01", "902:03", "902:02", "902:06", "902:04", "902:05"};
    look.exitCaption = QStringLiteral("&Back");
    return look;
}
} // namespace

f0902sta::f0902sta(AppContext& ctx) : WelcomeScreen(papersLook()), m_ctx(ctx) {}

void f0902sta::start() { plat::Forms::show<f0904mnu>(m_ctx); }

// Back closes this screen only.
void f0902sta::exit() { plat::Forms::unload(this); }
