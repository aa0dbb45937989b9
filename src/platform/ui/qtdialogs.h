#pragma once
// Message and input boxes on Qt dialogs, for the running program.
#include "platform/seams.h"

namespace plat {
class QtDialogs : public Dialogs {
public:
    int16_t messageBox(const QString& text, Buttons buttons, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& proposed) override;
    std::optional<QString> passwordBox(const QString& prompt, const QString& title) override;
};
}
