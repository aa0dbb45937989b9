/*
 * Swaps the dialogs service for one that keeps OK-only messages as text and passes questions,
 * inputs and passwords to the dialogs it replaced. Each QuietBoxes also puts its KeptBoxes on a
 * per-thread stack, where keep() finds the newest. The destructor undoes both steps, so nested
 * ones must end in reverse order.
 */
#include "quietboxes.h"

#include <vector>

namespace plat {
class KeptBoxes : public Dialogs {
public:
    explicit KeptBoxes(std::shared_ptr<Dialogs> user) : m_user(std::move(user)) {}
    QStringList said;

protected:
    int16_t showMessage(const QString& text, Buttons buttons, const QString& title) override {
        if (buttons != Buttons::OK) return m_user->messageBox(text, buttons, title);
        said << text;
        // The routine goes on as if the user had pressed OK.
        return vbOK;
    }
    std::optional<QString> showInput(const QString& prompt, const QString& title, const QString& proposed) override {
        return m_user->inputBox(prompt, title, proposed);
    }
    std::optional<QString> showPassword(const QString& prompt, const QString& title) override {
        return m_user->passwordBox(prompt, title);
    }

private:
    std::shared_ptr<Dialogs> m_user;
};

namespace {
thread_local std::vector<KeptBoxes*> t_quiet;  // the newest last
}

QuietBoxes::QuietBoxes() : m_before(services().dialogs), m_kept(std::make_shared<KeptBoxes>(m_before)) {
    services().dialogs = m_kept;
    t_quiet.push_back(m_kept.get());
}

QuietBoxes::~QuietBoxes() {
    services().dialogs = m_before;
    t_quiet.pop_back();
}

bool QuietBoxes::keep(const QString& text) {
    if (t_quiet.empty()) return false;
    t_quiet.back()->said << text;
    return true;
}

QStringList QuietBoxes::said() const { return m_kept->said; }

void ToldOnce::tell(const QStringList& said) {
    if (said.isEmpty()) {
        m_last.clear();
        return;
    }
    // Only the first text counts: after A and B, a tick with A and C shows nothing.
    if (said.first() == m_last) return;
    m_last = said.first();
    if (const auto& popup = services().popup) popup->show(m_last);
}
} // namespace plat
