#pragma once

#include "game/Common.h"
#include "game/core/characters/DamageTypes.h"

#include <algorithm>
#include <optional>

namespace Engine {
class DateTime;
}

namespace Velmorian {

class Utility {
public:
    /// What IsEmailAddressValid accepts.
    static constexpr std::string_view EMAIL_PATTERN =
        R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.)"
        R"(([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.)"
        R"(([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";

    /// Front is up to 60 degrees off the defender's facing, Back from 120 on.
    static AttackDirection FindAttackDirection(const GameObject& attacker, const GameObject& defender);

    /// The level direction from `b` to `a`; zero when one is above the other.
    static Vec3 DirectionXZ(Vec3 a, Vec3 b) { return Normalized(Flat(a - b)); }

    static bool IsEmailAddressValid(std::string_view email);

    /// The device report of the console and of bug reports.
    static std::string PrintSystemInfo();

    /// 128 random bits as 32 lower-case hexadecimal digits. It does not draw from the rules' generator.
    static std::string GetUniqueID();

    /// Ignores case. A text that names no member logs an error, an empty one does not.
    template <class T>
    static std::optional<T> ToEnum(std::string_view value) {
        const std::optional<T> member = ParseEnum<T>(value);
        if (!member && !value.empty()) LogBadEnumText(value, typeid(T));
        return member;
    }
    template <class T>
    static T ToEnum(std::string_view value, T defValue) {
        return ToEnum<T>(value).value_or(defValue);
    }

    /// Unlike Seconds and RealSeconds, these do not wait at all for 0 seconds.
    static Routine WaitForSeconds(float seconds);
    static Routine WaitForSecondsUnscaled(float seconds);

    /// Between UTF-8 text and UTF-16 code units, low byte first. An odd last byte is dropped.
    static std::vector<std::uint8_t> StringToByteArray(std::string_view text);
    static std::string ByteArrayToString(std::span<const std::uint8_t> bytes);

    /// The whole text must be a decimal integer; blanks around it are fine.
    static int ParseInt(std::string_view text, int defValue);

    template <class Array>
    static std::ranges::range_value_t<Array> GetArrayElementAtOrDefault(const Array& array, int index,
                                                                        std::ranges::range_value_t<Array> defValue) {
        return index >= 0 && index < std::ssize(array) ? array[index] : defValue;
    }

    /// Ends the game with a failure status after this frame.
    static void CrashProgram();
    static void CrashProgram(std::string_view message, const Object* context = nullptr);

private:
    static void LogBadEnumText(std::string_view value, const std::type_info& type);
};

}
