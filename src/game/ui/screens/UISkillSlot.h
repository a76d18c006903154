#pragma once

#include "game/Common.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
}

namespace Velmorian {

/// One widget of the skill carousel. Its animator grows it while it is selected.
class UISkillSlot final : public Component {
public:
    static void Describe(Type<UISkillSlot>& type);

    /// Into the shown class's skills; -1 while hidden.
    int SkillIndex() const { return m_skillIndex; }
    RectTransform& GetRect() const;

    void Show(int skillIndex, Sprite* icon);
    void Hide();
    void OnSelect(bool smooth) { SetSelected(true, smooth); }
    void OnDeselect(bool smooth) { SetSelected(false, smooth); }

private:
    // The animator starts afresh whenever the screen is uncovered.
    void OnEnable() override { SetSelected(m_isSelected, false); }
    void SetSelected(bool selected, bool smooth);

    Ref<Image> m_icon;
    Name m_selectedAnimState;
    Name m_deselectedAnimState;

    int m_skillIndex = -1;
    bool m_isSelected = false;
};

}
