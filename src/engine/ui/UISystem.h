#pragma once

#include <memory>
#include <vector>

#include "engine/object/Runtime.h"
#include "engine/ui/PointerRouter.h"

namespace Engine {

class Canvas;
class DrawList;
class InputField;
class Tween;

/// The service behind the UI components: it lays out and draws the canvases, routes pointers and runs the tweens.
/// The game talks to the components and to UI.h instead.
class UISystem final : public Service<UISystem> {
public:
    explicit UISystem(Runtime& runtime);
    ~UISystem();

    /// In the order of drawing.
    const std::vector<Canvas*>& Canvases() const { return m_canvases; }
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas) { std::erase(m_canvases, &canvas); }

    /// Layout costs nothing in a frame in which nobody asks for it.
    static void RequestLayout() { Get().m_layoutIsStale = true; }
    void UpdateLayout();

    /// Whether the mouse is over the object or a descendant; only known while drawing.
    bool IsHovered(const GameObject& object) const { return m_hovered && m_hovered->IsDescendantOf(object); }

    /// Raised with the object that is about to hear of a press, or none.
    Event<GameObject*>& Pressing() { return m_pointers.Pressing; }

    InputField* Focused() const { return m_focused; }
    void SetFocused(InputField* field);
    /// Tells the focused field, if any, that it is no longer wanted.
    void Deselect();

    const std::vector<std::unique_ptr<Tween>>& Tweens() const { return m_tweens; }
    Tween& Add(std::unique_ptr<Tween> tween);

private:
    void AdvanceTweens();
    void ReleaseKeyboard();
    void Draw(DrawList& list);

    std::vector<Canvas*> m_canvases;
    bool m_layoutIsStale = true;
    IVec2 m_laidOutFor;
    PointerRouter m_pointers;
    Ref<GameObject> m_hovered;
    Ref<InputField> m_focused;
    bool m_holdsKeyboard = false;
    std::vector<std::unique_ptr<Tween>> m_tweens;
};

}
