#pragma once
// The boxes of several lines every window makes: Qt's own, but a paste or a drop puts text in only
// when its source carries text. Qt 6.4.2 (Debian 12) ends the whole program inside
// QWidgetTextControl::insertFromMimeData when a paste finds nothing at all copied or selected
// (Ctrl+V, Shift+Insert, a middle click on a fresh desktop); a one-line box has no such fault.
// Every way text comes into a box (the keys, a middle click, a drop, the context menu's Paste)
// asks these two calls first. scripts/check-text-boxes.py fails on such a box made any other way.
#include <QPlainTextEdit>
#include <QTextEdit>

class QMimeData;

namespace plat {
// Text to put in, plain or formatted: never a source with no formats, which is what the clipboard
// and the selection hold while nothing is copied.
bool carriesText(const QMimeData* source);

// The box's own class name, object name, looks and signals stay Qt's.
template <class Box>
class PasteGuarded : public Box {
public:
    using Box::Box;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return carriesText(source) && Box::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (carriesText(source)) Box::insertFromMimeData(source);
    }
};

using TextArea = PasteGuarded<QPlainTextEdit>;
using RichTextArea = PasteGuarded<QTextEdit>;
} // namespace plat
