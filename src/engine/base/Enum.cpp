/*
 * Recovers enum members from the text in which the compiler spells template arguments, then looks
 * them up by name or value. The names are views into that text, so it must outlive the members.
 */
#include "engine/base/Enum.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace Engine::Detail {

std::vector<EnumMember> ParseEnumSpelling(std::string_view spelling) {
    // "... = {(Kind)-1, Kind::A, Kind::B, (Kind)2, ...}]"; Clang writes angle brackets.
    spelling.remove_suffix(spelling.size() - spelling.find_last_of("}>"));

    std::vector<EnumMember> members;
    for (int probe = 0; probe < PROBED_ENUM_VALUES; ++probe) {
        const std::string_view entry = spelling.substr(0, spelling.find(", "));
        // The last entry has no separator after it, so the step is held to what is left.
        spelling.remove_prefix(std::min(entry.size() + 2, spelling.size()));

        // This also cuts off the function signature that the first entry still carries in front.
        const std::string_view name = entry.substr(entry.find_last_of(":)") + 1);
        // (Kind)2 leaves 2, all digits, and is skipped; Kind::A leaves A.
        const bool isCast = name.find_first_not_of("-0123456789") == std::string_view::npos;
        // In a narrow enum the high probes wrap round to members that have been seen.
        if (!isCast && !FindEnumValue(members, name)) members.push_back({name, ProbedEnumValue(probe)});
    }
    return members;
}

std::optional<int> FindEnumValue(const std::vector<EnumMember>& members, std::string_view name) {
    for (const EnumMember& member : members)
        if (EqualsIgnoringCase(member.name, name)) return member.value;
    return std::nullopt;
}

std::string_view FindEnumName(const std::vector<EnumMember>& members, int value) {
    const auto member = std::ranges::find(members, value, &EnumMember::value);
    return member == members.end() ? std::string_view() : member->name;
}

}
