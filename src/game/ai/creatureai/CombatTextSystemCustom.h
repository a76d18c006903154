#pragma once

#include "game/Common.h"

namespace Velmorian {

/// Makes sure that a scene shows floating numbers for creatures' hits: it makes the scene's combat text system from its
/// template when the scene has none.
class CombatTextSystemCustom final : public Component {
public:
    static void Describe(Type<CombatTextSystemCustom>& type);

    void SetupCombatText();

private:
    void OnStart() override { SetupCombatText(); }

    Ref<GameObject> m_systemTemplate;
};

}
