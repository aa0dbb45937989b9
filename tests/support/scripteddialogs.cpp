#include "scripteddialogs.h"

#include <gtest/gtest.h>

namespace {
// An answer is a button the box shows: a test that answers Cancel to a Yes/No box finds out.
bool offers(plat::Buttons buttons, int16_t a) {
    switch (buttons) {
    case plat::Buttons::OK: return a == plat::vbOK;
    case plat::Buttons::YesNo: return a == plat::vbYes || a == plat::vbNo;
    case plat::Buttons::OKCancel: return a == plat::vbOK || a == plat::vbCancel;
    case plat::Buttons::YesNoCancel: return a == plat::vbYes || a == plat::vbNo || a == plat::vbCancel;
    }
    return false;
}
} // namespace

int16_t ScriptedDialogs::messageBox(const QString& text, plat::Buttons buttons, const QString& title) {
    asked.push_back({AskedBox::Message, text, title, buttons, {}});
    if (!m_answers.empty()) {
        const int16_t a = m_answers.front();
        m_answers.pop_front();
        if (!offers(buttons, a)) ADD_FAILURE() << "answered " << a << " to a box without that button: " << text.toStdString();
        return a;
    }
    return (buttons == plat::Buttons::YesNo || buttons == plat::Buttons::YesNoCancel) ? plat::vbNo : plat::vbOK;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString& proposed) {
    asked.push_back({AskedBox::Input, prompt, title, plat::Buttons::OKCancel, proposed});
    if (m_inputs.empty()) return std::nullopt;
    auto a = m_inputs.front();
    m_inputs.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::passwordBox(const QString& prompt, const QString& title) {
    asked.push_back({AskedBox::Password, prompt, title, plat::Buttons::OKCancel, {}});
    if (m_inputs.empty()) return std::nullopt;
    auto a = m_inputs.front();
    m_inputs.pop_front();
    return a;
}

QStringList ScriptedDialogs::messages() const {
    QStringList out;
    for (const AskedBox& b : asked)
        if (b.kind == AskedBox::Message) out << b.text;
    return out;
}
