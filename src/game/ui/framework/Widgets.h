#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/Common.h"

namespace Engine {
class RectTransform;
class Slider;
}

// Small helpers that content puts on the objects of a screen.
namespace Velmorian {

/// Shows the scroll bars of its object's scroll view only while there is something to scroll.
class AutoHideScrollbar final : public Component {
public:
    static void Describe(Type<AutoHideScrollbar>& type);

private:
    void OnLateUpdate() override;

    bool m_horizontal = false;
    bool m_vertical = false;
    Ref<GameObject> m_horizontalScrollbar;
    Ref<GameObject> m_verticalScrollbar;
};

/// Draws its object's graphic, such as the plate behind a list of hints, only while one of its children is shown, so
/// that an empty list leaves no bare plate behind.
class HideWhenEmpty final : public Component {
private:
    void OnLateUpdate() override;
};

/// Lets pointers through its object's graphic.
class GraphicIgnoreRaycast final : public Component, public IRaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2) const override { return false; }
};

/// Moves its object's scroll view by about four rows, for step buttons.
class IncrementScrollViewPosition final : public Component {
public:
    static void Describe(Type<IncrementScrollViewPosition>& type);

    void ScrollUp() { ScrollBy(ROWS_PER_STEP); }
    void ScrollDown() { ScrollBy(-ROWS_PER_STEP); }

private:
    static constexpr float ROWS_PER_STEP = 4.0f;

    void ScrollBy(float rows);
};

/// Plays a sound when its object's button is clicked.
class PlaySoundOnClick final : public Component {
public:
    static void Describe(Type<PlaySoundOnClick>& type);

private:
    void OnCreate() override;

    Name m_soundGroup;
};

/// Puts a rectangle at a fixed anchored position, for wired events.
class UISetPositionAction final : public Component {
public:
    static void Describe(Type<UISetPositionAction>& type);

    void SetPosition();

private:
    Ref<RectTransform> m_transform;
    Vec2 m_position;
};

/// Switches its object off unless the game is played with that kind of device.
class ShowForDevice final : public Component {
public:
    static void Describe(Type<ShowForDevice>& type);

private:
    void OnCreate() override;

    bool m_touch = false;
};

/// Writes into its object's text the name of the step that a slider of whole steps stands at, such as "Normal".
class SliderStepName final : public Component {
public:
    static void Describe(Type<SliderStepName>& type);

private:
    void OnLateUpdate() override;

    Ref<Slider> m_slider;
    std::vector<std::string> m_names;  ///< One for each step from the slider's least value up.
};

/// Writes the key of an input action into its object's text.
class KeyLabel final : public Component {
public:
    static void Describe(Type<KeyLabel>& type);

private:
    void OnStart() override;

    Name m_action;
};

}
