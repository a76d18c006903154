/*
 * Takes a program's arguments apart by removing each recognised word from one shared list, so that
 * whatever remains was not understood. TakeInt and TakeSize go through TakeText, which removes an
 * option together with its value, and then parse that text strictly. ExpectNothingElse has to come
 * last, since it rejects the first word still in the list.
 */
#include "engine/platform/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {

namespace {

int ParseInt(std::string_view text, std::string_view option) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Parsing stops at the first character that does not fit, so the end is checked too: "12px"
    // yields 12 but stops at the p, and is refused.
    if (error != std::errc() || end != text.end())
        throw std::invalid_argument(fmt::format("{}: \"{}\" is not a whole number", option, text));
    return value;
}

}

bool CommandLine::TakeFlag(std::string_view option) {
    // Removes every occurrence, so a repeated flag leaves nothing behind.
    return std::erase(m_words, option) > 0;
}

std::optional<std::string> CommandLine::TakeText(std::string_view option) {
    const auto word = std::ranges::find(m_words, option);
    if (word == m_words.end()) return std::nullopt;
    // The next word is the value even if it starts with a dash, which lets negative numbers
    // through.
    if (word + 1 == m_words.end()) throw std::invalid_argument(fmt::format("{} needs a value", option));
    std::string value = std::move(word[1]);
    m_words.erase(word, word + 2);
    return value;
}

std::optional<int> CommandLine::TakeInt(std::string_view option) {
    const std::optional<std::string> text = TakeText(option);
    return text ? std::optional(ParseInt(*text, option)) : std::nullopt;
}

std::optional<IVec2> CommandLine::TakeSize(std::string_view option) {
    const std::optional<std::string> text = TakeText(option);
    if (!text) return std::nullopt;
    const std::size_t cross = text->find('x');
    if (cross != text->npos) {
        const IVec2 size(ParseInt(text->substr(0, cross), option), ParseInt(text->substr(cross + 1), option));
        // A zero or negative side falls through to the same error as a missing x.
        if (size.x > 0 && size.y > 0) return size;
    }
    throw std::invalid_argument(fmt::format("{} takes a size such as 1280x720", option));
}

std::optional<std::string> CommandLine::TakeOperand() {
    const auto word = std::ranges::find_if(m_words, [](const std::string& other) { return !other.starts_with("-"); });
    if (word == m_words.end()) return std::nullopt;
    std::string operand = std::move(*word);
    m_words.erase(word);
    return operand;
}

void CommandLine::ExpectNothingElse() const {
    if (!m_words.empty())
        throw std::invalid_argument(fmt::format("unknown option \"{}\"; try --help", m_words.front()));
}

}
