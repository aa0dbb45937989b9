#include "forms.h"
#include "mdiaccessible.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <vector>

namespace plat {
namespace {
struct Entry {
    std::type_index type;
    QPointer<QWidget> widget;
    bool mdiChild;
};
std::vector<Entry>& entries() {
    static std::vector<Entry> e;
    return e;
}
QPointer<QMdiArea>& area() {
    static QPointer<QMdiArea> a;
    return a;
}
void prune() {
    auto& e = entries();
    std::erase_if(e, [](const Entry& x) { return x.widget.isNull(); });
}
} // namespace

void Forms::setMdiArea(QMdiArea* a) {
    installWorkAreaAccessibility();
    area() = a;
}
QMdiArea* Forms::mdiArea() { return area(); }

QWidget* Forms::lookup(std::type_index t) {
    prune();
    for (const Entry& e : entries())
        if (e.type == t) return e.widget;
    return nullptr;
}

void Forms::add(std::type_index t, QWidget* w, bool mdiChild) {
    installControlAccessibility();
    entries().push_back({t, w, mdiChild});
    if (mdiChild && area()) {
        QMdiSubWindow* sub = area()->addSubWindow(w, Qt::FramelessWindowHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        w->setAttribute(Qt::WA_DeleteOnClose);
        sub->hide();
        // A window that closes itself takes its frame with it.
        QObject::connect(w, &QObject::destroyed, sub, [sub] { sub->close(); });
    } else {
        w->setAttribute(Qt::WA_DeleteOnClose);
    }
}

void Forms::showForm(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        sub->show();
        sub->raise();
        if (area()) area()->setActiveSubWindow(sub);
    }
    w->show();
    w->raise();
    w->activateWindow();
}

void Forms::unload(QWidget* w) {
    if (!w) return;
    auto& e = entries();
    std::erase_if(e, [w](const Entry& x) { return x.widget == w; });
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        w->close();
        sub->hide();
        sub->deleteLater();
    } else {
        w->close();
        w->deleteLater();
    }
}

void Forms::unloadAll() {
    prune();
    while (!entries().empty()) {
        QWidget* w = entries().back().widget;
        if (w) unload(w);
        else entries().pop_back();
    }
}

QList<QWidget*> Forms::openForms() {
    prune();
    QList<QWidget*> out;
    for (const Entry& e : entries()) out << e.widget.data();
    return out;
}
}
