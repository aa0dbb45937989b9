#pragma once
// What the screenshot programs put on a drives root: class row 7 with subject row 2, lesson
// row 4 and question menu row 1 in use, and dialogs that answer Yes and cancel input.
#include "platform/seams.h"

#include <QString>

struct YesDialogs : plat::Dialogs {
    int16_t messageBox(const QString&, plat::Buttons, const QString&) override { return plat::vbYes; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

struct ScreenshotClass {
    QString cls, sub, les, menu;  // item texts
    QString questionIndex;         // of the menu set
};
ScreenshotClass MakeScreenshotClass();
