#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A reading of the local wall clock between the years 1 and 9999. It knows no time zone, so a
/// later reading can compare as earlier after the clock was put back.
class DateTime {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    DateTime() = default;
    /// Ticks of 100 ns since the start of the year 1; clamped to 0..MAX_TICKS.
    explicit DateTime(std::int64_t ticks);

    static DateTime Now();
    /// None for a date or time that does not exist. Months and days count from 1.
    static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0);
    /// Reads what ToString() writes.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return m_ticks; }

    /// "2026-03-01 17:05:09"
    std::string ToString() const;
    /// Replaces runs of y, M, d, H, h, m, s and t, as in "dddd, MMM dd, yyyy h:mm:ss tt". Names are English.
    std::string Format(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr): the check misreads it

private:
    std::int64_t m_ticks = 0;
};

}
