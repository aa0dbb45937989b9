/*
 * Hands the shared welcome screen its captions, colours and number strings, and opens the e-books
 * form when that screen starts.
 */
#include "f1202sta.h"

#include "books/f1205bks.h"
#include "platform/ui/forms.h"

f1202sta::f1202sta(AppContext& ctx)
    : WelcomeScreen({QStringLiteral("f1202sta"), QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS"), 0x000000C0,
                     0x000000C0, "1202:01", "1202:02", "1202:02", "1202:03", "1202:04", "1202:05"}),
      m_ctx(ctx) {}

void f1202sta::start() { plat::Forms::show<f1205bks>(m_ctx); }
