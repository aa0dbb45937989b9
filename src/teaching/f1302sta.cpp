#include "f1302sta.h"

#include "f1304orv.h"
#include "f1311orj.h"
#include "platform/ui/forms.h"

f1302sta::f1302sta(AppContext& ctx)
    : WelcomeScreen({QStringLiteral("f1302sta"), QLatin1String(kCaption), QStringLiteral("TAVRIN"), 0x00000080,
                     0x000000C0, "1302:02", "1302:03", "1302:01", "com1:20", "1302:04", "1302:05"}),
      m_ctx(ctx) {}

// The editor first, then the teaching screen over it; this screen stays behind both.
void f1302sta::start() {
    plat::Forms::show<f1311orj>(m_ctx);
    plat::Forms::show<f1304orv>(m_ctx);
}
