#pragma once

#include "engine/math/Color.h"
#include "game/core/classes/ClassTypes.h"
#include "game/ui/framework/UITab.h"

namespace Velmorian {

/// The tab of one class, in the skill, stats and character-creation screens.
class PlayerClassTab final : public UITabOf<PlayerClassTab, PlayerClassType> {
public:
    static void Describe(Type<PlayerClassTab>& type);

    bool Interactable() const { return m_interactable; }
    /// Also colours the label.
    void SetInteractable(bool interactable);

private:
    void OnCreate() override;
    bool AcceptsPress() const override { return m_interactable; }

    Color m_enabledColor;
    Color m_disabledColor;
    bool m_interactable = true;
};

}
