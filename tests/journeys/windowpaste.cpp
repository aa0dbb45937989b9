/*
 * Drives a window's multi-line text boxes with simulated clicks and keys and reports mismatches as
 * test failures. It gathers the boxes once, then makes two passes over them: pastes from an
 * emptied clipboard, then a full select, copy, delete and paste round trip in the editable ones.
 * Each pass checks again that a box is in sight before clicking it, because events handled along
 * the way can move, hide or destroy widgets.
 */
#include "windowpaste.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <functional>
#include <utility>

namespace {
// Goes on past the box's own window to the parents of that window, so a hidden owner also counts
// as not showing.
bool boxShowing(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->isVisible()) return false;
    return w->width() > 0 && w->height() > 0;
}

QString boxText(const QWidget* box) {
    if (auto* e = qobject_cast<const QTextEdit*>(box)) return e->toPlainText();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(box)) return e->toPlainText();
    return {};
}

// A widget of another kind counts as read-only, which keeps the typing pass away from it.
bool boxReadOnly(const QWidget* box) {
    if (auto* e = qobject_cast<const QTextEdit*>(box)) return e->isReadOnly();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(box)) return e->isReadOnly();
    return true;
}

std::string boxName(const QWidget* box) {
    return (box->objectName() + (box->accessibleName().isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(box->accessibleName())))
        .toStdString();
}

// As on a desktop where nothing was copied or selected since it started.
void nothingCopied() {
    QClipboard* c = QGuiApplication::clipboard();
    c->clear(QClipboard::Clipboard);
    // The mouse selection is a second store, which a middle click pastes from; platforms without
    // one skip this.
    if (c->supportsSelection()) c->clear(QClipboard::Selection);
    QApplication::processEvents();
}

// Where a user's click into the box lands: the middle of the part of its page in sight, when that
// part is the box's and not a control lying over it.
bool clickPlace(QAbstractScrollArea* box, QPoint& at) {
    QWidget* page = box->viewport();
    QRect seen = page->rect();
    // Each ancestor's area is put into page coordinates and intersected. A page at y = 60 in a
    // frame 100 high keeps rows 0 to 39, so the click lands at y = 19.
    for (const QWidget* p = page; p->parentWidget() && !p->isWindow(); p = p->parentWidget())
        seen &= QRect(page->mapFrom(p->parentWidget(), QPoint(0, 0)), p->parentWidget()->size());
    if (seen.isEmpty()) return false;
    at = seen.center();
    QWidget* top = page->window();
    return top->childAt(page->mapTo(top, at)) == page;
}

void pasteKeys(Qt::Key key, Qt::KeyboardModifiers modifiers, const QWidget* fallback) {
    // Keys go to whichever widget has the focus, as on a real keyboard, so they reach the box only
    // if the click before gave it the focus.
    QWidget* to = QApplication::focusWidget();
    QTest::keyClick(to ? to : fallback->window(), key, modifiers);
    QApplication::processEvents();
}
} // namespace

std::string expectPasteTakesOnlyText(QWidget* window, const std::string& title) {
    // Guarded pointers turn null when a click or key destroys a box, hence the repeated null
    // checks below.
    QList<QPointer<QAbstractScrollArea>> boxes;
    for (auto* box : window->findChildren<QAbstractScrollArea*>())
        if (box->window() == window->window() && (qobject_cast<QPlainTextEdit*>(box) || qobject_cast<QTextEdit*>(box)))
            boxes << box;
    std::string tried;
    const auto inSight = [](const QPointer<QAbstractScrollArea>& box, QPoint& at) {
        return box && boxShowing(box) && box->isEnabled() && clickPlace(box, at);
    };
    for (const QPointer<QAbstractScrollArea>& box : boxes) {
        QPoint at;
        if (!inSight(box, at)) continue;
        tried += (tried.empty() ? "" : ", ") + boxName(box);
        nothingCopied();
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
        if (!box) continue;  // the click closed its window
        // Read after the click, so that a change made by the click itself is not blamed on a
        // paste.
        const QString before = boxText(box);
        const std::pair<const char*, std::function<void()>> pastes[] = {
            {"Ctrl+V", [&] { pasteKeys(Qt::Key_V, Qt::ControlModifier, box); }},
            {"Shift+Insert", [&] { pasteKeys(Qt::Key_Insert, Qt::ShiftModifier, box); }},
            {"a middle click", [&] {
                 // The place is worked out afresh, since the key pastes before it may have
                 // scrolled or covered the box.
                 if (!inSight(box, at)) return;
                 QTest::mouseClick(box->viewport(), Qt::MiddleButton, Qt::NoModifier, at);
                 QApplication::processEvents();
             }},
        };
        for (const auto& [how, paste] : pastes) {
            nothingCopied();
            paste();
            if (!box) {
                ADD_FAILURE() << title << ": " << how << " with nothing copied closed a box's window";
                // Ends both passes, so the names returned stop at this box.
                return tried;
            }
            EXPECT_EQ(boxText(box), before) << title << ": " << how << " with nothing copied changed " << boxName(box);
        }
    }
    // A real copy and paste still works in every box one types into.
    for (const QPointer<QAbstractScrollArea>& box : boxes) {
        QPoint at;
        if (!inSight(box, at) || boxReadOnly(box)) continue;
        nothingCopied();
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
        // Without the focus, the keys below would edit some other control.
        if (!box || QApplication::focusWidget() != box) continue;
        if (boxText(box).trimmed().isEmpty()) {
            QTest::keyClicks(box, QStringLiteral("Verbs"));
            QApplication::processEvents();
        }
        // Read after any typing, so it includes blanks that were already in the box.
        const QString text = boxText(box);
        pasteKeys(Qt::Key_A, Qt::ControlModifier, box);
        pasteKeys(Qt::Key_C, Qt::ControlModifier, box);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text) << title << ": Ctrl+A, Ctrl+C in " << boxName(box) << " copied another text";
        // The selection from Ctrl+A still stands, so this empties the box and the text found later
        // can only come from the paste.
        pasteKeys(Qt::Key_Delete, Qt::NoModifier, box);
        if (!box) continue;
        EXPECT_TRUE(boxText(box).isEmpty()) << title << ": Delete left \"" << boxText(box).toStdString() << "\" in " << boxName(box);
        pasteKeys(Qt::Key_V, Qt::ControlModifier, box);
        if (!box) continue;
        EXPECT_EQ(boxText(box), text) << title << ": Ctrl+V did not put the copied text back in " << boxName(box);
    }
    nothingCopied();
    return tried;
}
