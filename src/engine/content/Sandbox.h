#pragma once

#include <string_view>

namespace Engine {

/// The Lua that sets up what content files can see, as docs/content.md describes it.
/// It runs trusted, and expects the globals `read_source(path)` and `is_class(name)`, and defines `load_content(path)`.
extern const std::string_view CONTENT_SANDBOX;

}
