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
};
} // namespace plat
