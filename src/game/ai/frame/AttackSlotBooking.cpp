/*
 * Keeps one attack slot booked on the current opponent, with the index in working memory and the
 * harness here. ChangeOpponent must come before the first Hold, since it sets both.
 */
#include "game/ai/frame/AttackSlotBooking.h"

#include "engine/ai/WorkingMemory.h"
#include "game/ai/frame/AINames.h"
#include "game/ai/frame/AttackHarness.h"

namespace Velmorian {

void AttackSlotBooking::ChangeOpponent(WorkingMemory& memory, GameObject* opponent) {
    // Must come before m_harness changes, because the index belongs to the old opponent's ring. On
    // the first call it just writes -1, which lets Hold book.
    Release(memory);
    m_harness = opponent ? opponent->GetComponent<AttackHarness>() : nullptr;
    GameObject* marker = opponent ? opponent->Find("attack_marker") : nullptr;
    memory.Set(AIKey::OPPONENT_ATTACK_MARKER, marker ? marker : opponent);
}

void AttackSlotBooking::Hold(WorkingMemory& memory, const GameObject* opponent) {
    int slot = memory.GetInt(AIKey::OPPONENT_ATTACK_SLOT);
    // A failed attempt leaves slot at -1, so the marker is used below and the next call tries
    // again.
    if (slot < 0 && m_harness && m_harness->OccupyAttackSlot(slot)) memory.Set(AIKey::OPPONENT_ATTACK_SLOT, slot);

    if (slot >= 0 && m_harness) {
        memory.Set(AIKey::OPPONENT_FRONT, m_harness->GetAttackSlotPosition(slot));
    } else if (const GameObject* marker = memory.GetObject(AIKey::OPPONENT_ATTACK_MARKER)) {
        memory.Set(AIKey::OPPONENT_FRONT, marker->Position());
    } else if (opponent) {
        memory.Set(AIKey::OPPONENT_FRONT, opponent->Position());
    }
}

void AttackSlotBooking::Release(WorkingMemory& memory) {
    // The harness is kept, so a later Hold can book on the same opponent again.
    if (m_harness) m_harness->VacateAttackSlot(memory.GetInt(AIKey::OPPONENT_ATTACK_SLOT));
    memory.Set(AIKey::OPPONENT_ATTACK_SLOT, -1);
}

}
