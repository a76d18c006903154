/*
 * Subtracts damage from a count and raises Died only on the hit that takes it from above 0 to 0 or
 * below.
 */
#include "engine/ai/CreaturePlayerHealth.h"

namespace Engine {

void CreaturePlayerHealth::Describe(Type<CreaturePlayerHealth>& type) {
    type.Field("health", &CreaturePlayerHealth::m_health);
}

void CreaturePlayerHealth::TakeDamage(int amount) {
    const bool wasAlive = m_health > 0;
    m_health -= amount;
    Damaged(amount);
    if (wasAlive && m_health <= 0) Died();
}

}
