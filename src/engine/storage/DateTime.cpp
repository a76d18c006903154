/*
 * Turns clock readings, calendar fields and text into ticks since the first day of the year 1, and
 * ticks back into text. Now, FromCalendar and Parse all lead to the constructor, which clamps the
 * count, so FormatRun can rely on a year from 1 to 9999. Format cuts its pattern into runs of one
 * repeated character and has FormatRun turn each into text.
 */
#include "engine/storage/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace Engine {
namespace {

namespace chrono = std::chrono;
using TickDuration = chrono::duration<std::int64_t, std::ratio<1, DateTime::TICKS_PER_SECOND>>;

constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;
constexpr std::array<std::string_view, 7> WEEKDAYS = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> MONTHS = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// The digits are a minimum width: 2026 with a width of 1 still gives all four.
std::string Number(std::int64_t value, std::size_t digits) {
    return fmt::format("{:0{}}", value, digits);
}

// Up to two letters give the number, three the first three letters of the name, more the whole
// name: for March "3", "03", "Mar" and "March".
std::string NumberOrName(unsigned number, std::string_view name, std::size_t letters) {
    if (letters <= 2) return Number(number, letters);
    return std::string(letters == 3 ? name.substr(0, 3) : name);
}

std::string FormatRun(TickDuration sinceFirstDay, char letter, std::size_t count) {
    const auto days = chrono::floor<chrono::days>(sinceFirstDay);
    const chrono::year_month_day date(FIRST_DAY + days);
    const chrono::hh_mm_ss time(sinceFirstDay - days);
    const auto hour = time.hours().count();
    switch (letter) {
    case 'y': return Number(count == 2 ? int(date.year()) % 100 : int(date.year()), count);
    case 'M': return NumberOrName(unsigned(date.month()), MONTHS[unsigned(date.month()) - 1], count);
    case 'd': return NumberOrName(unsigned(date.day()), WEEKDAYS[chrono::weekday(date).c_encoding()], count);
    case 'H': return Number(hour, count);
    // Maps 0 to 12, 12 to 12 and 13 to 1, as a 12-hour clock shows them.
    case 'h': return Number((hour + 11) % 12 + 1, count);
    case 'm': return Number(time.minutes().count(), count);
    case 's': return Number(time.seconds().count(), count);
    case 't': return hour < 12 ? "AM" : "PM";
    // Punctuation and letters without a meaning come out as they went in.
    default: return std::string(count, letter);
    }
}

}

DateTime::DateTime(std::int64_t ticks) : m_ticks(std::clamp<std::int64_t>(ticks, 0, MAX_TICKS)) {}

DateTime DateTime::Now() {
    const auto now = chrono::time_point_cast<TickDuration>(chrono::system_clock::now());
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the offset from UTC in force at this moment, so adding it gives the local wall
    // clock.
    return DateTime((now + chrono::seconds(local.tm_gmtoff) - FIRST_DAY).count());
}

std::optional<DateTime> DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges come first, as chrono holds a month or day reliably only up to 255; ok() then
    // refuses days such as February 30.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    const auto time = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    // One second into January 2 of the year 1 is 86,401 seconds, or 864,010,000,000 ticks.
    return DateTime(TickDuration(chrono::sys_days(date) - FIRST_DAY + time).count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The copy adds the terminator that sscanf needs and a string_view may lack.
    const int fields =
        std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    if (fields != 6) return std::nullopt;
    return FromCalendar(year, month, day, hour, minute, second);
}

std::string DateTime::ToString() const {
    return Format("yyyy-MM-dd HH:mm:ss");
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // For the last run the search gives npos, which min cuts down to what is left.
        const std::size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += FormatRun(TickDuration(m_ticks), pattern.front(), run);
        pattern.remove_prefix(run);
    }
    return text;
}

}
