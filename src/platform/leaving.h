#pragma once
// Closing every window at once (the main window's close, Exit): each window whose way out asks
// about unsaved work is asked before any window closes, so that Cancel leaves every window as it
// was, not only the one that asked.

namespace plat {
// A window whose close asks about its unsaved work ("Do You Want To Save?").
class AsksBeforeLeaving {
public:
    virtual ~AsksBeforeLeaving() = default;
    // Asks as its close asks: Yes saves, No drops the work. False keeps the window and its work
    // (Cancel, a save that failed).
    virtual bool mayLeave() = 0;
};

// While held, a save question is not asked again: it is answered No (the work was asked about
// already, and saved or dropped then).
class AskedAlready {
public:
    AskedAlready();
    ~AskedAlready();
    AskedAlready(const AskedAlready&) = delete;
    AskedAlready& operator=(const AskedAlready&) = delete;
    // How many questions were answered so, unasked, since the program started: a window closed
    // unasked can tell whether it had work to ask about.
    static int answeredUnasked();
};

// While held, a No to a save question does not drop the work yet: the window is told Cancel and
// stays as it was, and answeredNo() says the user chose No. Closing every window holds it while
// asking, so that a Cancel to a later window leaves an earlier No's work unsaved and asked again.
class NoWaitsForAll {
public:
    NoWaitsForAll();
    ~NoWaitsForAll();
    NoWaitsForAll(const NoWaitsForAll&) = delete;
    NoWaitsForAll& operator=(const NoWaitsForAll&) = delete;
    bool answeredNo() const { return m_answeredNo; }
    // The save question's own: the user chose No while this was held.
    void choseNo() { m_answeredNo = true; }

private:
    NoWaitsForAll* m_outer;
    bool m_answeredNo = false;
};
} // namespace plat
