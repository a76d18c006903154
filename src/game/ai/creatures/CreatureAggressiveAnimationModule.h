#pragma once

#include "game/ai/frame/AnimatedModule.h"

namespace Velmorian {

struct AttackHitInfo;

/// Keeps an aggressive creature's working memory and its animator in step.
class CreatureAggressiveAnimationModule final : public AnimatedModule {
public:
    void OnHit(const AttackHitInfo& hit) const;
    void OnDead() const;
    void SetStunned(bool stunned) const;

private:
    void OnBeforeTick() override;
    void OnAfterTick() override;
};

}
