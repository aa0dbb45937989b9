#include "keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace plat {
namespace {
class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto* b = qobject_cast<QAbstractButton*>(watched);
        // A check box or option takes Space; Enter there belongs to the window.
        if (!b || !b->hasFocus() || !b->isEnabled() || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            return false;
        // Qt presses these itself.
        if (auto* p = qobject_cast<QPushButton*>(b); p && (p->autoDefault() || p->isDefault())) return false;
        b->click();
        return true;
    }
};
} // namespace

void installKeyboardConventions() {
    QCoreApplication* app = QCoreApplication::instance();
    const QString name = QStringLiteral("kv_keyboardConventions");
    if (!app || app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
    auto* filter = new EnterPresses(app);
    filter->setObjectName(name);
    app->installEventFilter(filter);
}
} // namespace plat
