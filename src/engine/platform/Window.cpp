/*
 * Opens an SDL window with an OpenGL ES context and ties it to the engine at both ends of a frame.
 * BeginFrame passes the waiting events to Devices, applies the settings held by Screen and Input,
 * and measures the time gone by; EndFrame shows the picture and waits out the cap, counted from
 * the start that BeginFrame noted. In touch mode the left mouse button plays a finger, so that
 * mouse and real touches meet in HandleFinger.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/object/Runtime.h"
#include "engine/platform/Screen.h"

namespace Engine {

namespace {

/// A longer frame slows the game instead of making it leap.
constexpr float LONGEST_FRAME = 0.1f;
// Takes the place of a system finger id while the mouse acts as a finger.
constexpr std::int64_t MOUSE_AS_FINGER = -1;

double RealSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

/// By place on the keyboard, so that WASD lie together on every layout.
Name KeyName(const SDL_KeyboardEvent& event) {
    return event.keysym.scancode == SDL_SCANCODE_AC_BACK ? Name("Escape") : SDL_GetScancodeName(event.keysym.scancode);
}

}

Window::Window(const Options& options) {
    // The destructor does not run for a constructor that throws, so a failed step has to close
    // what is already open. The message is built first, because closing may change SDL's error
    // text.
    const auto require = [this](bool condition, const char* failure) {
        if (condition) return;
        const std::string message = fmt::format("{} ({})", failure, SDL_GetError());
        Close();
        throw std::runtime_error(message);
    };

    // Keeps SDL from making mouse events out of touches and the reverse, so that one press does
    // not arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Through GLX a missing driver ends the program inside Xlib; through EGL it is an error that we can report.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    require(SDL_Init(SDL_INIT_VIDEO) == 0, "There is no display to open a window on");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_Init can succeed with a driver that shows nothing and leave no error text, so this
    // supplies the hint that the next check puts in its message.
    SDL_SetError("is DISPLAY set?");
    require(driver != "offscreen" && driver != "dummy", "There is no display to open a window on");

    // These attributes only count for a window created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_window = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                options.size.y, flags);
    require(m_window, "Cannot open a window with OpenGL ES 3.0");
    m_context = SDL_GL_CreateContext(m_window);
    require(m_context, "The graphics driver does not offer OpenGL ES 3.0");

    SDL_SetWindowMinimumSize(m_window, 640, 360);
    // Starts the clock here, so that the first BeginFrame does not measure from zero.
    m_frameStart = RealSeconds();
}

Window::~Window() {
    Close();
}

void Window::Close() {
    // The context goes before its window. Either may still be null when the constructor fails
    // halfway.
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_Quit();
}

bool Window::IsTouchDevice() {
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS" ||
           (SDL_GetNumTouchDevices() > 0 && SDL_HasScreenKeyboardSupport());
}

float Window::BeginFrame() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    FollowSettings();

    const double previous = std::exchange(m_frameStart, RealSeconds());
    // The lower bound keeps the step above zero, so that dividing by it stays possible.
    return Clamp(static_cast<float>(m_frameStart - previous), 1e-4f, LONGEST_FRAME);
}

void Window::EndFrame() {
    SDL_GL_SwapWindow(m_window);
    if (Screen::FrameCap() <= 0) return;
    // At a cap of 50 a frame has 20 ms; if 12 have gone since BeginFrame, 8 are left to wait.
    const double spare = m_frameStart + 1.0 / Screen::FrameCap() - RealSeconds();
    if (spare > 0.0) SDL_Delay(static_cast<Uint32>(spare * 1000.0));
}

void Window::FollowSettings() {
    IVec2 size;
    // The drawable size is in real pixels, which on a high-density display can exceed the window's
    // own units.
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    Screen::SetWindowSize(size);

    // m_verticalSync starts empty and so differs from either setting, which makes the first call
    // set the interval. After that only a change does.
    if (std::exchange(m_verticalSync, Screen::VerticalSync()) != Screen::VerticalSync())
        SDL_GL_SetSwapInterval(Screen::VerticalSync() ? 1 : 0);
    if (Screen::IsCursorLocked() != (SDL_GetRelativeMouseMode() == SDL_TRUE))
        SDL_SetRelativeMouseMode(Screen::IsCursorLocked() ? SDL_TRUE : SDL_FALSE);
    if (Input::IsTextEntry() != (SDL_IsTextInputActive() == SDL_TRUE))
        (Input::IsTextEntry() ? SDL_StartTextInput : SDL_StopTextInput)();
}

void Window::Handle(const SDL_Event& event) {
    using enum PointerEvent::Kind;
    switch (event.type) {
    case SDL_QUIT: return Runtime::Quit();
    case SDL_KEYDOWN:
        return event.key.repeat ? Devices::KeyRepeat(KeyName(event.key)) : Devices::Key(KeyName(event.key), true);
    case SDL_KEYUP: return Devices::Key(KeyName(event.key), false);
    case SDL_TEXTINPUT: return Devices::Text(std::string(event.text.text));
    case SDL_MOUSEWHEEL: return Devices::MouseWheel(event.wheel.preciseY);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return HandleMouseButton(event.button.button, event.button.state == SDL_PRESSED,
                                 Normalized(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
        // Hovering has no effect here: without a button down the mouse has no slot, and
        // HandleFinger drops the move.
        if (Runtime::Options().touch)
            return HandleFinger(Move, MOUSE_AS_FINGER, Normalized(event.motion.x, event.motion.y));
        Devices::MouseMoveTo(Normalized(event.motion.x, event.motion.y));
        if (Screen::IsCursorLocked()) Devices::MouseMoveBy(Vec2(event.motion.xrel, event.motion.yrel));
        return;
    // SDL already gives finger positions as 0..1, so they skip Normalized.
    case SDL_FINGERDOWN: return HandleFinger(Down, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
    case SDL_FINGERMOTION: return HandleFinger(Move, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
    case SDL_FINGERUP: return HandleFinger(Up, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
    }
}

void Window::HandleMouseButton(int button, bool down, Vec2 position) {
    if (Runtime::Options().touch) {
        if (button == SDL_BUTTON_LEFT)
            HandleFinger(down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, MOUSE_AS_FINGER, position);
        return;
    }
    constexpr Name NAMES[] = {"Mouse Left", "Mouse Middle", "Mouse Right"};
    Devices::MouseMoveTo(position);
    // SDL numbers left, middle and right 1 to 3, which index the names from 0. Other buttons only
    // move the pointer.
    if (button >= SDL_BUTTON_LEFT && button <= SDL_BUTTON_RIGHT) Devices::Key(NAMES[button - SDL_BUTTON_LEFT], down);
}

void Window::HandleFinger(PointerEvent::Kind kind, std::int64_t id, Vec2 position) {
    // A finger's number is its slot and stays the same while it is down. If fingers 0 and 1 are
    // down and 0 lifts, the next to land becomes 0, and 1 keeps its number.
    auto finger = std::ranges::find(m_fingers, std::optional(id));
    if (finger == m_fingers.end()) {
        // A move or lift whose start was not seen has no slot and is ignored.
        if (kind != PointerEvent::Kind::Down) return;
        finger = std::ranges::find(m_fingers, std::optional<std::int64_t>());
        if (finger == m_fingers.end()) finger = m_fingers.emplace(finger);
        *finger = id;
    }
    Devices::Finger(static_cast<int>(finger - m_fingers.begin()), kind, position);
    // The slot is freed only after the lift has been reported under its number.
    if (kind == PointerEvent::Kind::Up) finger->reset();
}

Vec2 Window::Normalized(int x, int y) const {
    IVec2 size;
    // Mouse events come in window units, so they are divided by the window size and not the
    // drawable size.
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return Vec2(x, y) / Vec2(size);
}

}
