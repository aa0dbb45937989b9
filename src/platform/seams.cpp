/*
 * Keeps the one set of services in force for the process and sends boxes, the clock, the screen
 * size and the end of the program through it. Its state sits in function-local statics, built on
 * first use: the services, the failures already said, the record of what SaidOnce scopes have
 * said, and the context pointer. The public box calls of Dialogs first go through boxOpening and
 * only then reach the virtual function that an installed class supplies. While a SaidOnce lives,
 * messageBox also drops a plain message whose words were said before.
 */
#include "seams.h"

#include "recordfile.h"
#include "saidonce.h"
#include "twips.h"

#include <QCoreApplication>
#include <QMultiHash>
#include <QSet>

namespace plat {
namespace {
class DefaultDialogs : public Dialogs {
protected:
    // With nobody to answer, a question that has a No gets No, so nothing is agreed to; OK and
    // OKCancel boxes get OK.
    int16_t showMessage(const QString&, Buttons b, const QString&) override {
        return asksYesNo(b) ? vbNo : vbOK;
    }
    std::optional<QString> showInput(const QString&, const QString&, const QString&) override { return std::nullopt; }
};
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

Services defaults() {
    Services s;
    s.dialogs = std::make_shared<DefaultDialogs>();
    s.clock = std::make_shared<SystemClock>();
    s.mediaPlayers = silentMediaPlayers();
    s.endProgram = [](int code) { QCoreApplication::exit(code); };
    s.screenTwips = [] { return QSizeF(1024.0 * kTwipsPerPixel, 768.0 * kTwipsPerPixel); };
    s.fontFamilies = [] { return QStringList{}; };
    return s;
}

Services& current() {
    static Services s = defaults();
    return s;
}

QMultiHash<QString, QString>& failing() {  // kind -> the words said
    static QMultiHash<QString, QString> f;
    return f;
}

// `held` counts the live SaidOnce objects. Nested ones share both sets, which are emptied only
// when the count is back at zero.
struct Once {
    int held = 0;
    QSet<QString> said, offered;
};
Once& once() {
    static Once o;
    return o;
}

QObject*& contextSlot() {
    static QObject* c = nullptr;
    return c;
}
} // namespace

Services& services() { return current(); }

SaidOnce::SaidOnce() { ++once().held; }
// What `kept` remembers counts as said already. It must outlive this object, whose destructor
// writes back into it.
SaidOnce::SaidOnce(Kept& kept) : m_kept(&kept) {
    ++once().held;
    once().said.unite(kept.said);
}
SaidOnce::~SaidOnce() {
    // Must come before the count drops: the last scope out clears `said`, and the words would be
    // lost to `kept`.
    if (m_kept) m_kept->said.unite(once().said);
    if (--once().held > 0) return;
    once().said.clear();
    once().offered.clear();
}

bool SaidOnce::firstOffer(const QString& words) {
    if (once().held == 0) return true;
    if (once().offered.contains(words)) return false;
    once().offered.insert(words);
    return true;
}

int16_t Dialogs::messageBox(const QString& text, Buttons buttons, const QString& title) {
    // Only plain OK messages are dropped, since a question needs its answer each time. The title
    // plays no part in the comparison.
    if (once().held > 0 && buttons == Buttons::OK && !text.isEmpty()) {
        if (once().said.contains(text)) return vbOK;
        once().said.insert(text);
    }
    boxOpening(text);
    return showMessage(text, buttons, title);
}

std::optional<QString> Dialogs::inputBox(const QString& prompt, const QString& title, const QString& proposed) {
    boxOpening(prompt);
    return showInput(prompt, title, proposed);
}

std::optional<QString> Dialogs::passwordBox(const QString& prompt, const QString& title) {
    boxOpening(prompt);
    return showPassword(prompt, title);
}

bool Dialogs::printDialog(QPrinter& printer, const QString& title) {
    boxOpening(title);
    return showPrint(printer, title);
}

void installServices(const Services& in) {
    // Members left null in `in` take their default, except the pop-up and the two lock-wait calls,
    // which stay empty.
    Services d = defaults();
    Services& s = current();
    s.dialogs = in.dialogs ? in.dialogs : d.dialogs;
    s.clock = in.clock ? in.clock : d.clock;
    s.popup = in.popup;
    s.mediaPlayers = in.mediaPlayers ? in.mediaPlayers : d.mediaPlayers;
    s.endProgram = in.endProgram ? in.endProgram : d.endProgram;
    s.screenTwips = in.screenTwips ? in.screenTwips : d.screenTwips;
    s.fontFamilies = in.fontFamilies ? in.fontFamilies : d.fontFamilies;
    s.awaitingLock = in.awaitingLock;
    s.awaitingLockGoesOn = in.awaitingLockGoesOn;
    failing().clear();
}

void resetServices() {
    current() = defaults();
    failing().clear();
}

// The pair of kind and words is what counts: new words of the same kind are still said once.
bool firstOfFailure(const QString& kind, const QString& words) {
    if (failing().contains(kind, words)) return false;
    failing().insert(kind, words);
    return true;
}
void failureOver(const QString& kind) { failing().remove(kind); }

Dialogs& dialogs() { return *current().dialogs; }
int16_t say(const QString& text) { return dialogs().messageBox(text, Buttons::OK, {}); }
bool askYesNo(const QString& text) { return dialogs().messageBox(text, Buttons::YesNo, {}) == vbYes; }
QDateTime now() { return current().clock->now(); }
void endProgram(int code) { current().endProgram(code); }
QSizeF screenTwips() { return current().screenTwips(); }
QStringList fontFamilies() { return current().fontFamilies(); }
QObject* installedContext() { return contextSlot(); }
void setInstalledContext(QObject* context) { contextSlot() = context; }
} // namespace plat
