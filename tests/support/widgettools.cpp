/*
 * Drives widgets directly for tests, without keys or real waiting. Passing time is a jump of the
 * test clock, after which each due timer is sent its own timer event and the event queue gets a
 * turn before the next.
 */
#include "widgettools.h"

#include "fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QPointer>
#include <QTimerEvent>
#include <QWidget>

#include <gtest/gtest.h>

void choose(QComboBox* box, const QString& entry) {
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_NE(box, nullptr);
    const int i = box->findText(entry);
    ASSERT_GE(i, 0) << entry.toStdString();
    box->setCurrentIndex(i);
    // Qt keeps activated() for a user's pick, so setCurrentIndex() doesn't emit it.
    emit box->activated(i);
}

QStringList itemsOf(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

void fireTimer(QTimer* timer) {
    if (!timer || !timer->isActive()) return;
    // QTimer ignores an event bearing another timer's id.
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
    SuiteTest::processEvents();
}

void letTimePass(TestClock& clock, int seconds) {
    // Moved first, so handlers read the later time. With 5 seconds, a 60000 ms timer with 3000 ms
    // left is due.
    clock.t = clock.t.addSecs(seconds);
    QList<QPointer<QTimer>> due;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QTimer* t : top->findChildren<QTimer*>())
            // A coarse timer may come up to a twentieth of its interval late, so its remaining
            // time can read above the interval.
            if (t->isActive() && (t->interval() <= seconds * 1000 || t->remainingTime() <= seconds * 1000)) due << t;
    // A timer stopped or deleted by one that fired before it does not come.
    for (const QPointer<QTimer>& t : due) fireTimer(t);
}

QPoint clickedAt(const QWidget* w) {
    auto* b = qobject_cast<const QAbstractButton*>(w);
    const bool check = qobject_cast<const QCheckBox*>(w) != nullptr;
    if (!b || (!check && !qobject_cast<const QRadioButton*>(w))) return w->rect().center();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect hit = b->style()->subElementRect(check ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &opt, b);
    // Clipped to the widget, so the point stays inside it.
    return hit.isValid() ? hit.intersected(w->rect()).center() : w->rect().center();
}


QWidget& openerWindow() {
    // Turns null if the window is deleted; the next call then makes another.
    static QPointer<QWidget> w;
    if (!w) {
        w = new QWidget;
        w->setObjectName(QStringLiteral("testOpener"));
        w->setWindowTitle(QStringLiteral("Opener"));
    }
    return *w;
}
