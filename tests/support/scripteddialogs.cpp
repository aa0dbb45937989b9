/*
 * Each box is written into `asked` first, then whileUp is called, then the answer is taken from
 * the front of a queue. Message boxes have a queue of their own, input and password boxes share a
 * second, and print dialogs use a third. An empty queue gives a default answer and no test
 * failure.
 */
#include "scripteddialogs.h"

#include <gtest/gtest.h>

namespace {
// Cancel is a button only some boxes show: a test that answers Cancel to a Yes/No box, which the
// routine might take as No, finds out instead.
bool offers(plat::Buttons buttons, int16_t a) {
    return a != plat::vbCancel || buttons == plat::Buttons::OKCancel || buttons == plat::Buttons::YesNoCancel;
}
} // namespace

int16_t ScriptedDialogs::showMessage(const QString& text, plat::Buttons buttons, const QString& title) {
    asked.push_back({AskedBox::Message, text, title, buttons, {}});
    // Held until the function returns, so whileUp's token is still alive while the answer is
    // picked.
    const auto up = opening();
    if (!m_answers.empty()) {
        const int16_t a = m_answers.front();
        m_answers.pop_front();
        // The failure is only noted: the Cancel is still returned and the test runs on.
        if (!offers(buttons, a)) ADD_FAILURE() << "answered Cancel to a box without Cancel: " << text.toStdString();
        return a;
    }
    return plat::asksYesNo(buttons) ? plat::vbNo : plat::vbOK;
}

std::optional<QString> ScriptedDialogs::showInput(const QString& prompt, const QString& title, const QString& proposed) {
    asked.push_back({AskedBox::Input, prompt, title, plat::Buttons::OKCancel, proposed});
    const auto up = opening();
    if (m_inputs.empty()) return std::nullopt;
    auto a = m_inputs.front();
    m_inputs.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::showPassword(const QString& prompt, const QString& title) {
    asked.push_back({AskedBox::Password, prompt, title, plat::Buttons::OKCancel, {}});
    const auto up = opening();
    if (m_inputs.empty()) return std::nullopt;
    auto a = m_inputs.front();
    m_inputs.pop_front();
    return a;
}

bool ScriptedDialogs::showPrint(QPrinter& printer, const QString& title) {
    asked.push_back({AskedBox::Print, title, title, plat::Buttons::OKCancel, {}});
    const auto up = opening();
    if (m_prints.empty()) return false;
    // Moved out before the pop, which destroys the queue's element; an empty function counts as a
    // cancel below.
    const std::function<bool(QPrinter&)> choice = std::move(m_prints.front());
    m_prints.pop_front();
    return choice && choice(printer);
}

QStringList ScriptedDialogs::messages() const {
    QStringList out;
    for (const AskedBox& b : asked)
        if (b.kind == AskedBox::Message) out << b.text;
    return out;
}
