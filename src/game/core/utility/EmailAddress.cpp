/*
 * Cuts the text at the first '@', then tests the left side as a local part and the right side,
 * split at dots, as four octets or as a domain name. The labels are views into the caller's text,
 * so they must not outlive it.
 */
#include "game/core/utility/Utility.h"

#include <algorithm>
#include <vector>

// Accepts the language of Utility::EMAIL_PATTERN. A backtracking matcher takes exponential time on that pattern,
// and the text is typed by the user, so it is matched by hand in one pass.

namespace Velmorian {
namespace {

using Labels = std::vector<std::string_view>;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsWordCharacter(char c) {
    return IsLetter(c) || IsDigit(c) || c == '_' || c == '-';
}
bool IsWord(std::string_view label) {
    return !label.empty() && std::ranges::all_of(label, IsWordCharacter);
}

Labels SplitAtDots(std::string_view text) {
    Labels labels;
    for (size_t dot = text.find('.'); dot != text.npos; dot = text.find('.')) {
        labels.push_back(text.substr(0, dot));
        text.remove_prefix(dot + 1);
    }
    // The remainder is kept even when empty: "a." gives "a" and "", and the empty label then fails
    // its test.
    labels.push_back(text);
    return labels;
}

bool IsLocalPart(std::string_view text) {
    // A lone character must be a letter, so "7" fails although "77" and "7.a" pass.
    return text.size() == 1 ? IsLetter(text[0]) : std::ranges::all_of(SplitAtDots(text), IsWord);
}

bool IsOctet(std::string_view label) {
    if (label.empty() || label.size() > 3 || !std::ranges::all_of(label, IsDigit)) return false;
    // Three digits sort as text just as they do as numbers, so "249" passes and "256" fails.
    // Shorter labels cannot exceed 99.
    return label.size() < 3 || label <= "255";
}

bool IsAddress(const Labels& labels) {
    return labels.size() == 4 && std::ranges::all_of(labels, IsOctet);
}

bool IsDomain(const Labels& labels) {
    const auto isName = [](std::string_view label) { return label.size() >= 2 && IsLetter(label[0]) && IsWord(label); };
    const std::string_view top = labels.back();
    return labels.size() >= 2 && std::all_of(labels.begin(), labels.end() - 1, isName) && top.size() >= 2 &&
           top.size() <= 4 && std::ranges::all_of(top, IsLetter);
}

}

bool Utility::IsEmailAddressValid(std::string_view email) {
    // A second '@' falls into the host, where no label test accepts it.
    const size_t at = email.find('@');
    if (at == email.npos || !IsLocalPart(email.substr(0, at))) return false;
    const Labels host = SplitAtDots(email.substr(at + 1));
    return IsAddress(host) || IsDomain(host);
}

}
