#pragma once
// A dialog double: answers from a queue and records every box that was asked.
#include "platform/seams.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <variant>

struct AskedBox {
    enum Kind { Message, Input, Password, Print } kind;
    QString text;   // message text or prompt
    QString title;
    plat::Buttons buttons = plat::Buttons::OK;
    QString proposed;
};

class ScriptedDialogs : public plat::Dialogs {
public:
    // Answers for message boxes (vbOK, vbYes, ...); a box with no queued answer gets OK, or No for Yes/No.
    void answer(int16_t a) { m_answers.push_back(a); }
    // Answers for input boxes; nullopt is a cancel.
    void type(std::optional<QString> text) { m_inputs.push_back(std::move(text)); }
    // Answers for print dialogs: what the user chooses on the printer (testprinter.h's
    // choosePdfFile); false, or none queued, is a cancel.
    void print(std::function<bool(QPrinter&)> choice) { m_prints.push_back(std::move(choice)); }


    // What a box does to the windows while it is up, for the tests that check it (the focus
    // leaves them and comes back): called as each box opens; its token is dropped once answered.
    std::function<std::shared_ptr<void>()> whileUp;

    std::vector<AskedBox> asked;
    QStringList messages() const;  // texts of the message boxes, in order
    int pendingAnswers() const { return int(m_answers.size() + m_inputs.size() + m_prints.size()); }

protected:
    int16_t showMessage(const QString& text, plat::Buttons buttons, const QString& title) override;
    std::optional<QString> showInput(const QString& prompt, const QString& title, const QString& proposed) override;
    std::optional<QString> showPassword(const QString& prompt, const QString& title) override;
    bool showPrint(QPrinter& printer, const QString& title) override;

private:
    std::shared_ptr<void> opening() const { return whileUp ? whileUp() : nullptr; }
    std::deque<int16_t> m_answers;
    std::deque<std::optional<QString>> m_inputs;
    std::deque<std::function<bool(QPrinter&)>> m_prints;
};
