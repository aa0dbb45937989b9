#pragma once
// The open windows. A window is created at the first access to it (its load runs then) and
// is unloaded by its own Back/Exit or by unloadAll, which closes the last opened first. A window
// with unsaved edits may refuse to close (its closeEvent ignored on the user's Cancel): it stays.
// A window says whether it lives inside the main window's work area or on its own:
//     static constexpr bool kMdiChild = true;
#include <QList>
#include <QPointer>
#include <QWidget>
#include <typeindex>

class QMdiArea;

namespace plat {
class Forms {
public:
    static void setMdiArea(QMdiArea* area);
    static QMdiArea* mdiArea();

    // The open instance, created (and loaded) on first access.
    template <class T> static T* get() {
        if (QWidget* w = lookup(typeid(T))) return static_cast<T*>(w);
        T* t = new T();
        add(typeid(T), t, T::kMdiChild);
        return t;
    }
    // The open instance or nullptr; never creates.
    template <class T> static T* find() { return static_cast<T*>(lookup(typeid(T))); }
    template <class T> static bool isLoaded() { return lookup(typeid(T)) != nullptr; }
    template <class T> static T* show() {
        T* t = get<T>();
        showForm(t);
        return t;
    }
    template <class T> static bool unload() {
        QWidget* w = lookup(typeid(T));
        return !w || unload(w);
    }

    static void showForm(QWidget* w);
    // Closes and destroys the window; a later access creates a new one. False when the window
    // refused to close: it stays open and listed.
    static bool unload(QWidget* w);
    // Every open window, last opened first; stops at the first that refuses (false).
    static bool unloadAll();
    // In creation order.
    static QList<QWidget*> openForms();

private:
    static QWidget* lookup(std::type_index t);
    static void add(std::type_index t, QWidget* w, bool mdiChild);
};
}
