#pragma once

#include "game/Common.h"
#include "game/core/classes/ClassTypes.h"

namespace Engine {
class Image;
}

namespace Velmorian {

/// One class on the keyboard player's HUD: its icon and health, whether it is current, and whether it is dead.
class ClassBadge final : public Component {
public:
    static void Describe(Type<ClassBadge>& type);

private:
    void OnUpdate() override;

    PlayerClassType m_playerClass = PlayerClassType::Warrior;
    Ref<Image> m_icon;
    Ref<Image> m_health;
    Ref<Image> m_selectedOverlay;
};

}
