/*
 * Makes the combat text system from its template at start, unless one exists already or no
 * template is set.
 */
#include "game/ai/creatureai/CombatTextSystemCustom.h"

#include "game/combat/feedback/CombatTextSystem.h"

namespace Velmorian {

void CombatTextSystemCustom::Describe(Type<CombatTextSystemCustom>& type) {
    type.Field("systemTemplate", &CombatTextSystemCustom::m_systemTemplate);
}

void CombatTextSystemCustom::SetupCombatText() {
    if (CombatTextSystem::Exists() || !m_systemTemplate) return;
    GameObject& system = Instantiate(*m_systemTemplate);
    system.SetName("Combat Text System");
    // Overrides the place saved in the template; the quaternion is the identity, with w first.
    system.SetPositionAndRotation(Vec3(0.0f), Quat(1, 0, 0, 0));
}

}
