#pragma once

#include "game/combat/skills/FissureSkill.h"

namespace Velmorian {

/// Hurts and knocks down the enemies ahead.
class GroundBreaker final : public FissureSkill {
public:
    static void Describe(Type<GroundBreaker>& type);

    void OnExecute() override;

private:
    void Strike(Character& enemy) override;

    int m_damage = 0;
    float m_knockDownDuration = 0.0f;
};

}
