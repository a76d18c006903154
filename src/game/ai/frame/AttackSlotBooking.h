#pragma once

#include "game/Common.h"

namespace Engine {
class WorkingMemory;
}

namespace Velmorian {

class AttackHarness;

/// A close fighter's place on its opponent's ring of attack slots, as published under "opponentAttackSlot",
/// "opponentAttackMarker" and "opponentFront".
class AttackSlotBooking {
public:
    /// Gives back the slot held on the last opponent, and turns to the new one, which may be none.
    void ChangeOpponent(WorkingMemory& memory, GameObject* opponent);
    /// Takes a slot if it has none and one is free, and publishes where to stand: there, or else at the marker. When
    /// the marker has been forgotten without a change of opponent, as at death, it stands at the opponent itself.
    void Hold(WorkingMemory& memory, const GameObject* opponent = nullptr);
    void Release(WorkingMemory& memory);

private:
    Ref<AttackHarness> m_harness;
};

}
