#pragma once

#include "game/Common.h"

namespace Engine {
class RectTransform;
class Text;
}

namespace Velmorian {

/// A marquee: a text wider than its object's rectangle scrolls by, followed by a copy of itself. It runs on game time.
class UIScrollingText final : public Component {
public:
    static void Describe(Type<UIScrollingText>& type);

    const std::string& GetText() const;
    /// Starts over from the left.
    void SetText(std::string_view text);

private:
    void OnUpdate() override;

    Ref<RectTransform> m_layoutRoot;  ///< Holds both texts, side by side.
    Ref<Text> m_mainTextField;
    Ref<Text> m_secondaryTextField;
    float m_scrollSpeed = 40.0f;
    float m_scrollDelay = 1.5f;

    float m_waited = 0.0f;  ///< Since this pass began, its delay included.
};

}
