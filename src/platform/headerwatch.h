#pragma once
// Test seam of the header reader (recordheader.h): told of every header it checks.
#include <QString>
#include <functional>

namespace plat {
// Told of every header checked, with the file's name as its reader gave it, so that a test can
// see how often a routine reads a file's header; none: not told.
void setHeaderReadWatch(std::function<void(const QString& name)> watch);
} // namespace plat
