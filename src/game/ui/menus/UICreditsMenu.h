#pragma once

#include "game/ui/menus/UISubMenu.h"

namespace Engine {
class ScrollRect;
class Text;
class VerticalLayoutGroup;
}

namespace Velmorian {

/// A text that rolls in from below by itself, and can be scrolled by hand once it has reached its end.
class UICreditsMenu : public UISubMenu {
public:
    static void Describe(Type<UICreditsMenu>& type);

protected:
    void OnEnter() override;
    void OnMenuUpdate() override;

private:
    void SetTopPadding(float padding);

    std::string m_creditsContent;
    Ref<Text> m_creditsField;
    Ref<ScrollRect> m_scrollView;
    Ref<VerticalLayoutGroup> m_creditsLayout;
    float m_scrollSpeed = 0.05f;       ///< the share of the whole way in a real second
    float m_startTopPadding = 415.0f;  ///< keeps the text below the view at first
    float m_endTopPadding = 20.0f;

    bool m_isDoneScrolling = false;
};

}
