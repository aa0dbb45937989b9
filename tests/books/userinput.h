#pragma once
// The e-books tests' hands: a box's list opened with a click and an entry taken with the keys,
// text typed into the box a click at its centre focused.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

// Clicks the box open and walks its list to the entry with the arrow keys, then Enter: the
// choice a user makes, one activation.
inline void pick(QComboBox* box, const QString& entry) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible() && box->isEnabled()) << box->objectName().toStdString();
    const int to = box->findText(entry);
    ASSERT_GE(to, 0) << entry.toStdString();
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible()) << box->objectName().toStdString();
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    int at = list->currentIndex().isValid() ? list->currentIndex().row() : -1;
    if (at < 0) {
        QTest::keyClick(keys, Qt::Key_Home);
        at = 0;
    }
    for (; at < to; ++at) QTest::keyClick(keys, Qt::Key_Down);
    for (; at > to; --at) QTest::keyClick(keys, Qt::Key_Up);
    QTest::keyClick(keys, Qt::Key_Return);
    QApplication::processEvents();
}

// Clicks into the box at its visible centre and types there; replace selects what it holds first.
inline void typeInto(QWidget* box, const QString& text, bool replace = false) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
    // A click into a window makes it the active one.
    if (!box->window()->isActiveWindow()) {
        box->window()->activateWindow();
        QApplication::processEvents();
    }
    QWidget* target = box;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) target = area->viewport();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, box) << box->objectName().toStdString();
    if (replace) QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused, text);
}
