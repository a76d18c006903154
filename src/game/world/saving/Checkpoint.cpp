#include "game/world/saving/Checkpoint.h"

#include "engine/physics/Collider.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/saving/SaveSystemUtils.h"

namespace Velmorian {

void Checkpoint::Describe(Type<Checkpoint>& type) {
    type.Field("hasCooldown", &Checkpoint::m_hasCooldown);
    type.Field("cooldown", &Checkpoint::m_cooldown);
    type.Message("Rearm", &Checkpoint::Rearm);
}

void Checkpoint::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("Player")) return;
    // One passed while the game cannot be saved, in a fight for one, stays ready for the next time the player passes:
    // it asks for no save that would be refused.
    if (!SaveSystemUtils::CanGameBeSaved() || !SaveSystem::SaveCheckpoint() || !m_hasCooldown) return;
    Owner().SetActive(false);
    Invoke("Rearm", m_cooldown);
}

}
