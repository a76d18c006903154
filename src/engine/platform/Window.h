#pragma once

#include <optional>
#include <vector>

#include "engine/input/Input.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// The game's window, with a current OpenGL ES 3.0 context. It feeds Devices and follows what Screen and Input ask for.
class Window {
public:
    struct Options {
        const char* title = "";
        IVec2 size{1280, 720};
        bool fullscreen = false;
    };

    /// Throws std::runtime_error when there is no display or no driver.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// True on a phone or tablet; a computer with a touch screen has keys as well.
    static bool IsTouchDevice();

    /// Needs a Runtime, which it asks to quit when the window is closed. Gives the real seconds since the last call.
    float BeginFrame();
    /// Shows the framebuffer, and waits for the frame cap.
    void EndFrame();

private:
    void FollowSettings();
    void Handle(const SDL_Event& event);
    void HandleMouseButton(int button, bool down, Vec2 position);
    void HandleFinger(PointerEvent::Kind kind, std::int64_t id, Vec2 position);
    Vec2 Normalized(int x, int y) const;
    void Close();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    double m_frameStart = 0.0;
    std::optional<bool> m_verticalSync;
    std::vector<std::optional<std::int64_t>> m_fingers;  ///< The system's id for each finger number in use.
};

}
