#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// ASCII only; other bytes pass through.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}
