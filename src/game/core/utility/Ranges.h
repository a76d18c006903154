/*
 * Holds two bounds read from content, by position or by name, and draws random values between
 * them.
 */
#pragma once

#include "game/Common.h"

namespace Velmorian {

/// In content: `{ 3, 7 }` or `{ min = 3, max = 7 }`.
template <class T>
struct NumberRange {
    T min{};
    T max{};

    static NumberRange FromContent(const Reader& reader) {
        if (reader.Size() == 2) return {reader[0].As<T>(), reader[1].As<T>()};
        reader.AllowOnly({"min", "max"});
        return {reader.Get<T>("min"), reader.Get<T>("max")};
    }

    /// Both ends included.
    T GetRandomValue() const {
        // The integer draw leaves out its upper end, hence the 1 added: 3 to 7 is drawn as 3 up to
        // 8. At the largest T that addition would overflow.
        if constexpr (std::is_integral_v<T>)
            return Random::Range(min, max == std::numeric_limits<T>::max() ? max : max + 1);
        else
            return min + (max - min) * Random::Value();
    }

    bool operator==(const NumberRange&) const = default;
};

using IntRange = NumberRange<int>;
using FloatRange = NumberRange<float>;

}
