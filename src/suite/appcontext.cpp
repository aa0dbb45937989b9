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

void AppContext::setOpener(int32_t formNo, int32_t openerFormNo) {
    if (openerFormNo == 0) m_openers.erase(formNo);
    else m_openers[formNo] = openerFormNo;
}

int32_t AppContext::opener(int32_t formNo) const {
    const auto it = m_openers.find(formNo);
    return it == m_openers.end() ? 0 : it->second;
}

bool AppContext::requestReturn(int32_t formNo) {
    const int32_t to = opener(formNo);
    m_openers.erase(formNo);
    if (to == 0) return false;
    emit returnRequested(to);
    return true;
}
