#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// A program's arguments, taken one option at a time. A malformed one throws std::invalid_argument.
class CommandLine {
public:
    CommandLine(int argc, char** argv) : m_words(argv + 1, argv + argc) {}

    bool TakeFlag(std::string_view option);
    std::optional<std::string> TakeText(std::string_view option);
    std::optional<int> TakeInt(std::string_view option);
    /// "1280x720".
    std::optional<IVec2> TakeSize(std::string_view option);
    /// The first word that is no option; take the options first.
    std::optional<std::string> TakeOperand();
    void ExpectNothingElse() const;

private:
    std::vector<std::string> m_words;
};

}
