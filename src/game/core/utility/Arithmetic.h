#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Velmorian {

/// Amounts can come from the console or from an edited save, so the rules stop at the ends of `int` instead of
/// wrapping.
constexpr int Saturate(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t(a) + b);
}
constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t(a) - b);
}

}
