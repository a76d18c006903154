#pragma once

#include "game/ai/frame/AnimatedModule.h"

namespace Velmorian {

struct AttackHitInfo;

/// Keeps the dragon's animator in step with its mind: asleep or awake, how fast its legs go, and which way it reels.
class DragonAnimationModule final : public AnimatedModule {
public:
    /// Wakes it; a hit that staggers it while it is not attacking turns it to the side of its opponent.
    void OnHit(const AttackHitInfo& hit) const;
    void OnDead() const;

    /// "HitID" for an opponent at that point: 0 ahead, 1 behind, 2 on the right, 3 on the left.
    static int HitSideOf(const GameObject& dragon, Vec3 opponent);

private:
    void OnInitialize() override;
    void OnBeforeTick() override;
    void OnAfterTick() override;
};

}
