/*
 * Ties the UI to the frame: pointers are read in the input phase, tweens advance in the update
 * phase, layout runs in the late phase, and drawing comes through the overlay event. Adding a
 * canvas, asking for layout or a change of screen size leads to a new layout, which covers all
 * canvases at once. Text entry is switched on as soon as a field gets the focus, but off only at
 * the end of a frame that has no focused field.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/GraphicWalk.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScreenKeyboard.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UI.h"

namespace Engine {

UISystem::UISystem(Runtime& runtime) {
    runtime.On(Phase::Input, [this] { m_pointers.Update(); });
    runtime.On(Phase::Update, [this] { AdvanceTweens(); });
    runtime.On(Phase::Late, [this] { UpdateLayout(); });
    runtime.On(Phase::EndOfFrame, [this] { ReleaseKeyboard(); });
    RenderWorld::Get().DrawingOverlay.Add(nullptr, [this](DrawList& list) { Draw(list); });
    // The keys on the screen type into the field, and keep its focus.
    m_pointers.Pressing.Add(nullptr, [this](GameObject* pressed) {
        // A press on nothing also ends the edit, while a press on the field itself keeps it.
        if (m_focused && pressed != &m_focused->Owner() &&
            !(pressed && pressed->GetComponentInParent<ScreenKeyboard>()))
            Deselect();
    });
}

UISystem::~UISystem() = default;

void UISystem::Add(Canvas& canvas) {
    // Keeps the list sorted as canvases come in. A canvas goes behind those of equal order: a new
    // 1 added to 0, 1, 2 lands just before the 2, so it draws over the older 1.
    m_canvases.insert(std::ranges::upper_bound(m_canvases, canvas.SortOrder(), {}, &Canvas::SortOrder), &canvas);
    m_layoutIsStale = true;
}

void UISystem::UpdateLayout() {
    if (!m_layoutIsStale && m_laidOutFor == Screen::Size()) return;
    // Cleared before the work, so that a request made during layout stays set and is met by the
    // next update.
    m_layoutIsStale = false;
    m_laidOutFor = Screen::Size();
    for (Canvas* canvas : m_canvases) Guarded(canvas, [&] { LayOut(canvas->Owner()); });
}

// Passing null only drops the focus; the keyboard is still held until ReleaseKeyboard runs.
void UISystem::SetFocused(InputField* field) {
    m_focused = field;
    if (!field) return;
    m_holdsKeyboard = true;
    Input::SetTextEntry(true);
}

void UISystem::Deselect() {
    // Only tells the field. The focus itself changes through SetFocused.
    if (m_focused) m_focused->OnDeselect();
}

Tween& UISystem::Add(std::unique_ptr<Tween> tween) {
    // The list may grow and move its pointers, but the tween stays where it is, so the reference
    // holds until the tween is over and erased.
    return *m_tweens.emplace_back(std::move(tween));
}

void UISystem::AdvanceTweens() {
    // By index, as a callback may start more; those wait for the next frame.
    for (std::size_t index = 0, count = m_tweens.size(); index < count; ++index)
        Guarded(nullptr, [&] { m_tweens[index]->Advance(); });
    // Removal waits until the loop is done, so that no index shifts under it.
    std::erase_if(m_tweens, [](const auto& tween) { return tween->IsOver(); });
}

// Not before the frame is over, or the key that ended the edit would press its action too.
void UISystem::ReleaseKeyboard() {
    // The exchange runs only when nothing is focused, so focus that passes from one field to
    // another within a frame keeps text entry on.
    if (!m_focused && std::exchange(m_holdsKeyboard, false)) Input::SetTextEntry(false);
}

void UISystem::Draw(DrawList& list) {
    const bool mousePoints = !Runtime::Options().touch && !Screen::IsCursorLocked();
    // Found before the walk, so that graphics asking IsHovered while they draw get this frame's
    // answer.
    m_hovered = mousePoints ? UI::HitTest(Input::MousePosition()) : nullptr;

    WalkGraphics([&](const Graphic& graphic, const UIContext& context) {
        // The group's alpha scales the tint's: 0.8 under a group of 0.5 draws at 0.4.
        const Color tint = context.tint.WithAlpha(context.tint.a * context.groupAlpha);
        if (tint.a * graphic.GetColor().a <= 0.0f) return;
        const glm::mat3& toScreen = context.placement.toScreen;
        // The matrix holds its translation in the third column, and the list takes that origin
        // first, then the two axes.
        list.SetTransform({toScreen[2], toScreen[0], toScreen[1]});
        list.SetFade(context.fadeEdges, context.fade);
        list.PushClip(context.clip);
        graphic.Draw(list, context.placement.rect, tint);
        list.PopClip();
    });
    // Puts the list back to neutral, or whatever is drawn into it next would inherit the last
    // graphic's transform and fade.
    list.SetTransform({});
    list.SetFade({}, 0.0f);
}

}
