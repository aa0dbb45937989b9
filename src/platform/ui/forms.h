#pragma once
// The open windows. A window is created at the first access to it (its load runs then) and
// is unloaded by its own Back/Exit or by unloadAll, which closes the last opened first.
// A window says whether it lives inside the main window's work area or on its own:
//     static constexpr bool kMdiChild = true;
// Unloading closes a window through its own close (QWidget::close, so its closeEvent runs): a
// window with unsaved edits asks there and ignores the event when the user cancels; it then
// stays open and listed, and unload/unloadAll return false.
#include "platform/opener.h"
#include "platform/saidonce.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <typeindex>
#include <utility>

class QMdiArea;

namespace plat {
// A window that stands over the window it is opened from says so (static constexpr bool
// kOverOpener = true): it is then shown only by Forms::showOver, with its opener named.
template <class T> constexpr bool standsOverOpener() {
    if constexpr (requires { T::kOverOpener; }) return T::kOverOpener;
    else return false;
}

class Forms {
public:
    static void setMdiArea(QMdiArea* area);
    static QMdiArea* mdiArea();

    // The open instance, created (and loaded) on first access with `args` passed to T's
    // constructor (a window's context, say). When T is already open, the open one is returned
    // and `args` are unused.
    template <class T, class... Args> static T* get(Args&&... args) {
        if (QWidget* w = lookup(typeid(T))) return static_cast<T*>(w);
        const SaidOnce opening;  // a damage its load meets twice is said once
        T* t = new T(std::forward<Args>(args)...);
        add(typeid(T), t, T::kMdiChild);
        return t;
    }
    // The open instance or nullptr; never creates.
    template <class T> static T* find() { return static_cast<T*>(lookup(typeid(T))); }
    template <class T> static bool isLoaded() { return lookup(typeid(T)) != nullptr; }
    // As get (the arguments reach T's constructor only when it is made), and shown.
    template <class T, class... Args> static T* show(Args&&... args) {
        static_assert(!standsOverOpener<T>(), "shown over its opener: Forms::showOver");
        T* t = get<T>(std::forward<Args>(args)...);
        showForm(t);
        return t;
    }
    template <class T> static bool unload() {
        if (QWidget* w = lookup(typeid(T))) return unload(w);
        return true;
    }

    // Shown in front with the keys; a minimised window is restored, a hidden one shown. A small
    // window of its own that asks something and goes (a pop-up, a FORMAT box: a tool window, one
    // announced as a dialog, or one kept with its opener) and a viewer belong to the window they
    // are opened from: they are shown by showOver, never by this (the opener watch hears it).
    static void showForm(QWidget* w);
    // Shown as showForm, standing over `opener`'s window, which the code that opens it names: a
    // window manager keeps it above that window, takes it along when that window is minimised,
    // and it goes when that window goes (or is hidden): closed first, by that window's close. That
    // window activated hands the keys to the window in front over it (frontOver), as a box's
    // window does. A plain window of these is made a dialog, the kind a window manager keeps
    // over its opener. `standsOver`, when named, is the window the window manager keeps it above
    // instead (the class's window, over the main window, so that its opener can still come in
    // front of it); it still goes with `opener`.
    static void showOver(Opener opener, QWidget* w, QWidget* standsOver = nullptr);
    // As show<T>, over `opener`.
    template <class T, class... Args> static T* showOver(Opener opener, Args&&... args) {
        T* t = get<T>(std::forward<Args>(args)...);
        showOver(opener, t);
        return t;
    }
    // How a window kept with its opener lives beside it.
    enum class KeptWith {
        SmallWindow,  // asks something and goes
        OwnWindow,    // a viewer: a whole window, with a window's frame buttons
    };
    // Marks a window of its own as kept with the window it is opened from (see showOver).
    static void keepWithOpener(QWidget* w, KeptWith kind = KeptWith::SmallWindow);
    // Whether a window is shown only over an opener (showOver).
    static bool belongsToOpener(const QWidget* w);
    // Of the windows showOver put over `window` and still showing, the one shown last that takes
    // the keys (not the class's period window), else none: the one in front of it.
    static QWidget* frontOver(const QWidget* window);
    // The windows showOver put over `window` (a window of its own or one in the work area) and still
    // open, closed last shown first, each by its own close: what it asks is asked once, before
    // `window` goes. False when one kept itself open: `window` must then stay too. The window's
    // own close does this first (a way out that only hides a window calls it before the hide). The
    // class's period window is left to the day its opener runs: that close asks about the day.
    static bool closeKeptOver(const QWidget* window);
    // Hears a window that belongs to an opener shown with none, and one closed unasked about its
    // work because its opener went without its close (the tests fail on both); none by default.
    static void setOpenerWatch(std::function<void(const QString& what)> watch);
    // Closes and destroys the window; a later access creates a new one. False when the window
    // kept itself open.
    static bool unload(QWidget* w);
    // Every open window but `keep`, last opened first; a window opened by another's close (a
    // notice) is closed after them. Stops at the first window that keeps itself open (false).
    static bool unloadAll(const QWidget* keep = nullptr);
    // In creation order.
    static QList<QWidget*> openForms();

private:
    static void showWindow(QWidget* w);
    static QWidget* lookup(std::type_index t);
    static void add(std::type_index t, QWidget* w, bool mdiChild);
};
}
