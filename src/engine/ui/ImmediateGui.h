#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

/// Drawing and asking in one call, redone every frame: a sandbox screen writes `if (gui.Button(...)) ...` in its
/// OnGui. Rectangles are in the canvas units of the ImmediateGui's own rectangle, with the origin at its top left and
/// y downward.
class Gui {
public:
    /// A box with a label; true in the frame in which a press that began on it ends on it.
    bool Button(const Rect& box, std::string_view label);
    void Label(const Rect& box, std::string_view text);
    /// A track with a thumb at `value` within `min`..`max`; a press on the track and a drag along it move the thumb.
    /// Gives the value, moved or not.
    float HorizontalSlider(const Rect& box, float value, float min, float max);

    /// Everything until EndScrollView is laid out from the top of the view and cut at its edges; `scroll` is how far
    /// it is scrolled, and the wheel and dragging change it.
    void BeginScrollView(const Rect& view, Vec2& scroll);
    void EndScrollView();
    /// In a scroll view: the next row, as wide as the view.
    bool LayoutButton(std::string_view label, float height);
    void Space(float height);

    Vec2 ScreenSize() const { return m_size; }

    /// What was drawn this frame.
    struct Item {
        Rect box;  ///< From the top left.
        std::string text;
        bool isButton = false;
        bool pressed = false;
        std::optional<Rect> clip;
    };
    const std::vector<Item>& Items() const { return m_items; }

private:
    friend class ImmediateGui;

    struct ScrollState {
        Rect view;
        Vec2* scroll = nullptr;
        float cursor = 0.0f;
    };

    void Begin(Vec2 size, const std::optional<Vec2>& pointer, bool down, bool up, float wheel, Vec2 drag);
    bool Hovered(const Rect& box) const;

    Vec2 m_size;
    std::optional<Vec2> m_pointer;
    bool m_down = false;
    bool m_up = false;
    float m_wheel = 0.0f;
    Vec2 m_drag;
    std::optional<Rect> m_pressedBox;
    std::vector<Item> m_items;
    std::optional<ScrollState> m_scroll;
    std::vector<std::pair<Vec2*, float>> m_scrollLimits;
};

/// A component that draws with a Gui.
class IGuiClient {
public:
    virtual void OnGui(Gui& gui) = 0;

protected:
    ~IGuiClient() = default;
};

/// Runs the OnGui of every IGuiClient on its object once a frame, after the updates, and draws what they asked for
/// in the theme's plain boxes.
class ImmediateGui final : public Graphic {
public:
    static void Describe(Type<ImmediateGui>& type);

    const Gui& GetGui() const { return m_gui; }
    void Draw(DrawList& list, const Rect& rect, Color tint) const override;

private:
    void OnLateUpdate() override;

    Ref<Sprite> m_buttonSprite;
    Ref<Sprite> m_pressedSprite;
    Color m_textColor{1, 1, 1, 1};
    float m_fontSize = 22.0f;
    Gui m_gui;
    bool m_pointerHeld = false;
    Vec2 m_lastPointer;
};

}
