#pragma once

#include "game/Common.h"

#include <map>

namespace Velmorian {

class CombatVisualEffect;

/// The conditions whose look a character can have for itself.
enum class SkillEffectSlot {
    HeavySmashStun,
    IceShot,
    PoisonShot,
    ShackleStun,
    RainOfArrowsStun,
    DeepBurn,
    BurnDown,
    SkyOnFireStun,
    PrecisionShotStun
};

/// Gives one character its own effects for the conditions that skills put on it, as a beast of another size needs.
class OverrideSkillEffects final : public Component {
public:
    static void Describe(Type<OverrideSkillEffects>& type);

    /// None where the skill's own effect serves.
    CombatVisualEffect* Effect(SkillEffectSlot slot) const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::map<SkillEffectSlot, Ref<GameObject>> m_effectPrefabs;
    std::map<SkillEffectSlot, Ref<CombatVisualEffect>> m_effects;
};

}
