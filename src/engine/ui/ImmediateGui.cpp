/*
 * Records the widgets that clients ask for as a list of items, and draws that list later. Once a
 * frame OnLateUpdate turns the pointer input into top-left coordinates, calls Begin to empty the
 * list, and lets the clients on its object call the Gui. Each widget answers at once from that
 * input and appends its items. Draw then only reads the list, turning the boxes back to y upward.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

namespace {

constexpr float WHEEL_STEP = 40.0f;

// Without an overlap, min passes max on some axis; Draw relies on IsEmpty to notice that.
Rect Intersect(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

}

// The pressed box and the scroll limits are not reset here: a press lasts over several frames, and
// BeginScrollView needs the limits measured in the frame before.
void Gui::Begin(Vec2 size, const std::optional<Vec2>& pointer, bool down, bool up, float wheel, Vec2 drag) {
    m_size = size;
    m_pointer = pointer;
    m_down = down;
    m_up = up;
    m_wheel = wheel;
    m_drag = drag;
    m_items.clear();
    m_scroll.reset();
}

bool Gui::Hovered(const Rect& box) const {
    if (!m_pointer || !box.Contains(*m_pointer)) return false;
    // The part of a row that the view cuts off must not react to the pointer.
    return !m_scroll || m_scroll->view.Contains(*m_pointer);
}

// A widget has no identity but its exact rectangle. If the box moves between press and release, as
// when its list scrolls, it no longer matches and there is no click; two buttons with equal boxes
// would share a press. Press and release within one frame still count as a click.
bool Gui::Button(const Rect& box, std::string_view label) {
    const std::optional<Rect> clip = m_scroll ? std::optional(m_scroll->view) : std::nullopt;
    const bool hovered = Hovered(box);
    if (m_down && hovered) m_pressedBox = box;
    const bool held = m_pressedBox && m_pressedBox->min == box.min && m_pressedBox->max == box.max;
    const bool clicked = m_up && held && hovered;
    m_items.push_back({box, std::string(label), true, held && !m_up, clip});
    return clicked;
}

// The pointer holds the middle of the thumb: on a track from 0 to 116 the room is 100, so x = 58
// gives (58 - 8) / 100, the middle of the range. Once held, the thumb follows the pointer even off
// the track.
float Gui::HorizontalSlider(const Rect& box, float value, float min, float max) {
    constexpr float THUMB = 16.0f;
    if (m_down && Hovered(box)) m_pressedBox = box;
    const bool held = m_pressedBox && m_pressedBox->min == box.min && m_pressedBox->max == box.max;
    // At least 1, as it is divided by below and a box may be no wider than the thumb.
    const float room = std::max(box.Width() - THUMB, 1.0f);
    if (held && m_pointer && max > min)
        value = min + std::clamp((m_pointer->x - box.min.x - THUMB * 0.5f) / room, 0.0f, 1.0f) * (max - min);
    // Only the thumb is clamped here; a value outside the range is returned as it came unless the
    // slider is held.
    const float share = max > min ? std::clamp((value - min) / (max - min), 0.0f, 1.0f) : 0.0f;
    const float left = box.min.x + share * room;
    // Drawn as two buttons, the thumb as a pressed one, and cut as buttons are.
    Button(box, {});
    // Button marks the track as pressed while it is held, but only the thumb should look so.
    m_items.back().pressed = false;
    // The copy brings the empty label and the clip along for the thumb.
    m_items.push_back(m_items.back());
    m_items.back().box = {{left, box.min.y}, {left + THUMB, box.max.y}};
    m_items.back().pressed = true;
    return value;
}

void Gui::Label(const Rect& box, std::string_view text) {
    m_items.push_back({box, std::string(text), false, false, m_scroll ? std::optional(m_scroll->view) : std::nullopt});
}

void Gui::BeginScrollView(const Rect& view, Vec2& scroll) {
    // The room to scroll is what the content took last frame.
    float limit = 0.0f;
    // The address of the caller's scroll variable identifies the view, so it has to stay the same
    // from frame to frame. An unknown address has limit 0, which puts the scroll back to 0.
    for (const auto& [which, most] : m_scrollLimits)
        if (which == &scroll) limit = most;
    if (m_pointer && view.Contains(*m_pointer)) scroll.y -= m_wheel * WHEEL_STEP - m_drag.y;
    scroll.y = std::clamp(scroll.y, 0.0f, limit);
    // Rows start above the view by the scrolled distance: with the view's top at 100 and a scroll
    // of 40, the first row begins at 60.
    m_scroll = ScrollState{view, &scroll, view.min.y - scroll.y};
}

void Gui::EndScrollView() {
    if (!m_scroll) return;
    // Adding the scroll back gives the full height of the rows. With the top at 100, a scroll of
    // 40 and the cursor at 560, that is 500, and a view 200 high can scroll by 300.
    const float content = m_scroll->cursor + m_scroll->scroll->y - m_scroll->view.min.y;
    const float limit = std::max(0.0f, content - m_scroll->view.Height());
    std::erase_if(m_scrollLimits, [&](const auto& entry) { return entry.first == m_scroll->scroll; });
    m_scrollLimits.emplace_back(m_scroll->scroll, limit);
    m_scroll.reset();
}

// Outside a scroll view there is no cursor to place the row by, so nothing is recorded.
bool Gui::LayoutButton(std::string_view label, float height) {
    if (!m_scroll) return false;
    const Rect box{{m_scroll->view.min.x, m_scroll->cursor}, {m_scroll->view.max.x, m_scroll->cursor + height}};
    m_scroll->cursor += height;
    return Button(box, label);
}

void Gui::Space(float height) {
    if (m_scroll) m_scroll->cursor += height;
}

void ImmediateGui::Describe(Type<ImmediateGui>& type) {
    type.Base<Graphic>();
    type.Field("buttonSprite", &ImmediateGui::m_buttonSprite);
    type.Field("pressedSprite", &ImmediateGui::m_pressedSprite);
    type.Field("textColor", &ImmediateGui::m_textColor);
    type.Field("fontSize", &ImmediateGui::m_fontSize);
}

void ImmediateGui::OnLateUpdate() {
    const RectTransform& rect = GetRect();
    const Rect local = rect.LocalRect();
    const auto fromTop = [&](Vec2 screen) {
        const Vec2 point = rect.ScreenToLocal(screen);
        return Vec2(point.x - local.min.x, local.max.y - point.y);
    };

    // Several events can arrive in one frame: the last position counts, while a press or release
    // anywhere among them is kept.
    bool down = false, up = false;
    std::optional<Vec2> pointer;
    for (const PointerEvent& event : Input::PointerEvents()) {
        pointer = fromTop(event.position);
        down = down || event.kind == PointerEvent::Kind::Down;
        up = up || event.kind == PointerEvent::Kind::Up;
        if (event.kind == PointerEvent::Kind::Down) m_pointerHeld = true;
        if (event.kind == PointerEvent::Kind::Up) m_pointerHeld = false;
    }
    if (!pointer) pointer = fromTop(Input::MousePosition());
    // No drag in the frame of a press, since a new touch may land far from the last known
    // position.
    const Vec2 drag = m_pointerHeld && !down ? *pointer - m_lastPointer : Vec2();
    m_lastPointer = *pointer;

    m_gui.Begin(local.Size(), pointer, down, up, Input::MouseWheel(), drag);
    for (IGuiClient* client : Owner().GetComponents<IGuiClient>()) client->OnGui(m_gui);
    // Only after the clients have run, because Button needs the pressed box to recognise the
    // release.
    if (up) m_gui.m_pressedBox.reset();
}

void ImmediateGui::Draw(DrawList& list, const Rect& rect, Color tint) const {
    const Font& font = Font::Get(FontStyle::Regular);
    const RectTransform& transform = GetRect();
    // In a rectangle reaching from y = 0 to 100, an item at 10..30 from the top is drawn at
    // 70..90.
    for (const Gui::Item& item : m_gui.Items()) {
        // From the top left to the rectangle's own space, which has y upward.
        const Rect box{{rect.min.x + item.box.min.x, rect.max.y - item.box.max.y},
                       {rect.min.x + item.box.max.x, rect.max.y - item.box.min.y}};
        if (item.clip) {
            const Rect clip{{rect.min.x + item.clip->min.x, rect.max.y - item.clip->max.y},
                            {rect.min.x + item.clip->max.x, rect.max.y - item.clip->min.y}};
            // Leaves before PushClip, so that pushes and pops stay paired.
            if (Intersect(box, clip).IsEmpty()) continue;
            list.PushClip({transform.LocalToScreen(clip.min), transform.LocalToScreen(clip.max)});
        }
        if (item.isButton) {
            const Sprite* sprite = item.pressed && m_pressedSprite ? m_pressedSprite.Get() : m_buttonSprite.Get();
            if (sprite)
                list.AddSprite(sprite, box, GetColor() * tint);
            else
                list.AddRect(box, Color{0.1f, 0.1f, 0.12f, 0.85f} * tint);
        }
        // The text gets 16 by 4 units less than the box; the offset of (8, 2) below makes that an
        // even margin.
        TextLayout layout;
        layout.Set(item.text,
                   {.font = &font,
                    .size = m_fontSize,
                    .alignment = item.isButton ? Vec2(0.5f, 0.5f) : Vec2(0.0f, 0.5f),
                    .wrap = false,
                    .fit = true},
                   box.Size() - Vec2(16.0f, 4.0f));
        for (const TextLayout::Run& run : layout.Runs())
            list.AddText(font, layout.FontSize(), box.min + Vec2(8.0f, 2.0f) + run.pen, run.text, m_textColor * tint);
        if (item.clip) list.PopClip();
    }
}

}
