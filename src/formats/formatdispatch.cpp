/*
 * Keeps one program-wide map from form number to FormatTarget, created at first use; removing an
 * unknown number does nothing, and finding one gives no value.
 */
#include "formatdispatch.h"

#include <map>

namespace {
std::map<int32_t, FormatTarget>& table() {
    static std::map<int32_t, FormatTarget> t;
    return t;
}
}

void FormatAppliers::add(int32_t formNo, FormatTarget target) { table()[formNo] = std::move(target); }

void FormatAppliers::remove(int32_t formNo) { table().erase(formNo); }

std::optional<FormatTarget> FormatAppliers::find(int32_t formNo) {
    const auto it = table().find(formNo);
    if (it == table().end()) return std::nullopt;
    return it->second;
}
