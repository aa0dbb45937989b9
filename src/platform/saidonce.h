#pragma once
// A window's opening reads the same file more than once (two lists of the same classes, say): a
// damage it finds is said once for the opening, not once for each read.

namespace plat {
// While one is held, a message with OK alone whose text was said already under it is not said
// again (answered OK at once); a question is always asked. Held by Forms::get while a window is
// made and its load runs.
class SaidOnce {
public:
    SaidOnce();
    ~SaidOnce();
    SaidOnce(const SaidOnce&) = delete;
    SaidOnce& operator=(const SaidOnce&) = delete;
};
} // namespace plat
