#pragma once

#include "game/Common.h"

namespace Velmorian {

class CombatVisualEffect;
struct AttackHitInfo;

/// The effect that a shield, or a weapon that parries, shows when it stops a hit.
class BlockStatus final : public Component {
public:
    static void Describe(Type<BlockStatus>& type);

    void OnHit(const AttackHitInfo& hitInfo);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<GameObject> m_hitEffectPrefab;
    Ref<CombatVisualEffect> m_hitEffect;
};

}
