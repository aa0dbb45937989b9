#pragma once
// The window a request comes from, which what it opens stands over. Made only from a widget (the
// window that asks, or a control in it), so that a request with no window, or with some other
// object, does not compile; code below the screens hands it on without knowing widgets.
#include <QObject>
#include <type_traits>

class QWidget;

namespace plat {
class Opener {
public:
    template <class W>
        requires std::is_base_of_v<QWidget, W>
    Opener(W& window) : m_window(&window) {}  // NOLINT(google-explicit-constructor): `*this` is the usual opener

    // The widget it was made from (a screen's code, where QWidget is known, takes it).
    template <class W = QWidget> W& window() const { return *static_cast<W*>(m_window); }

private:
    // The tests of routines below the screens run with no widgets at all: they stand an object in.
    friend struct OpenerStandIn;
    explicit Opener(QObject* standIn) : m_window(standIn) {}
    QObject* m_window;
};

// Only the test kit defines it (tests/support/openerwatch.h).
struct OpenerStandIn;
}
