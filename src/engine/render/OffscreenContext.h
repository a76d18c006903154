#pragma once

#include <memory>

namespace Engine {

/// An OpenGL ES 3.0 context without a window, current on this thread while it lives.
class OffscreenContext {
public:
    /// Throws std::runtime_error when there is no driver.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* m_display = nullptr;
    void* m_context = nullptr;
};

}
