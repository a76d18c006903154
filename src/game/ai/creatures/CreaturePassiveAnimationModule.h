#pragma once

#include "game/ai/frame/AnimatedModule.h"

namespace Velmorian {

struct AttackHitInfo;

/// Keeps a game animal's working memory and its animator in step.
class CreaturePassiveAnimationModule final : public AnimatedModule {
public:
    /// It flinches only from a blow that can stagger.
    void OnHit(const AttackHitInfo& hit) const;
    void SetStunned(bool stunned) const;

private:
    void OnBeforeTick() override;
    void OnAfterTick() override;
};

}
