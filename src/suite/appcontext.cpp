#include "appcontext.h"

#include "platform/seams.h"

AppContext::AppContext() : m_previous(static_cast<AppContext*>(plat::installedContext())) { plat::setInstalledContext(this); }

AppContext::~AppContext() {
    if (plat::installedContext() == this) plat::setInstalledContext(m_previous);
}

AppContext& AppContext::current() {
    // A program or test that builds windows makes its context first; none is made on demand,
    // so that state is never silently shared between two users of the suite.
    auto* c = static_cast<AppContext*>(plat::installedContext());
    if (!c) qFatal("No application context: the program or test makes one before building a window");
    return *c;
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
