#pragma once

#include "engine/ui/UI.h"
#include "support/EngineTest.h"
#include "support/Pointing.h"

namespace Engine {

/// The content builders are the shortest way to a tree of controls, and they use the game's small widgets.
class UITest : public Pointing<GameTest> {
protected:
    void Show(const std::string& nodes) {
        m_canvas = Spawn("local ui = require 'lib/ui' return ui.canvas { " + nodes + " }");
        Tick();
    }

    GameObject& Node(std::string_view name) { return *Ref(m_canvas->FindDescendant(name)); }
    template <class T>
    T& Get(std::string_view name) {
        return *Ref(Node(name).GetComponent<T>());
    }
    Vec2 At(std::string_view name) { return CenterOf(Node(name)); }

    /// Left, bottom, right and top, in whole pixels.
    std::array<int, 4> Edges(std::string_view name) {
        UI::ForceLayout();
        const Rect rect = Get<RectTransform>(name).ScreenRect();
        const IVec2 min = glm::round(rect.min);
        const IVec2 max = glm::round(rect.max);
        return {min.x, min.y, max.x, max.y};
    }

private:
    Ref<GameObject> m_canvas;
};

}
