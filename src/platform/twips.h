#pragma once
// Screen units: layouts are pure functions to rectangles in twips (1/1440 inch), 15 to a
// device-independent pixel. Only the windows turn them into pixels (platform/ui/twips.h).
#include <type_traits>

namespace plat {
constexpr int kTwipsPerPixel = 15;

// A place in twips. The layouts work in whole twips or keep the fractions their arithmetic
// gives (a totals box 808.5 wide); placing rounds each value to the nearest whole twip.
struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;

    constexpr TwipsRect() = default;
    // Any mix of whole and fractional values, so that an integer layout needs no casts.
    template <class L, class T, class W, class H>
        requires(std::is_arithmetic_v<L> && std::is_arithmetic_v<T> && std::is_arithmetic_v<W> && std::is_arithmetic_v<H>)
    constexpr TwipsRect(L l, T t, W w, H h) : left(double(l)), top(double(t)), width(double(w)), height(double(h)) {}

    bool operator==(const TwipsRect&) const = default;
};

// Half a pixel rounds away from zero.
inline int twipsToPixels(double twips) { return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
} // namespace plat
