#include "mdiaccessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMdiSubWindow>

namespace plat {
namespace {
class WorkAreaWindowAccessible : public QAccessibleWidget {
public:
    explicit WorkAreaWindowAccessible(QMdiSubWindow* w) : QAccessibleWidget(w, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString own = widget()->accessibleName();
            return own.isEmpty() ? widget()->windowTitle() : own;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QWidget* w = widget();
        s.invisible = !w->isVisible();
        const QWidget* area = w->parentWidget();
        s.offscreen = area && !area->contentsRect().intersects(w->geometry());
        s.focusable = true;
        s.focused = w->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == w;
        return s;
    }
};

QAccessibleInterface* workAreaWindowFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QMdiSubWindow"))
        if (auto* sub = qobject_cast<QMdiSubWindow*>(object)) return new WorkAreaWindowAccessible(sub);
    return nullptr;
}
} // namespace

void installWorkAreaAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(workAreaWindowFactory);
}
} // namespace plat
