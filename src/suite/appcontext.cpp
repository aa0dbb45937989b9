#include "appcontext.h"

#include <memory>

namespace {
AppContext*& installed() {
    static AppContext* c = nullptr;
    return c;
}
} // namespace

AppContext::AppContext() : m_previous(installed()) { installed() = this; }

AppContext::~AppContext() {
    if (installed() == this) installed() = m_previous;
}

AppContext& AppContext::current() {
    if (AppContext* c = installed()) return *c;
    static std::unique_ptr<AppContext> fallback;
    if (!fallback) fallback = std::make_unique<AppContext>();
    return *fallback;
}
