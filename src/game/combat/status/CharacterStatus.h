#pragma once

#include "game/Common.h"

namespace Velmorian {

class Character;
class CombatVisualEffect;
class IStatusEffectHandler;
class PooledParticleEffect;

/// A timed condition of the character on the same object. A skill adds one the first time it needs it, and it is
/// reused from then on. It ends when its time is up, when the character dies, or when a stronger one displaces it.
class CharacterStatus : public Component {
public:
    /// The test by which a condition takes hold; both are percentages. Draws two numbers. Even no resistance at all
    /// resists one time in a hundred.
    static bool TakesHold(int chance, int resistance);

    bool IsActive() const { return m_isActive; }
    /// Ends the condition, if it is running.
    void OnRemoveEffect();

protected:
    void OnCreate() override;
    void OnDestroy() override { StopEffect(); }

    /// Undoes the condition, which is no longer active.
    virtual void OnEnded() = 0;

    /// Marks the condition as running, for `duration` scaled seconds if the subclass heeds IsOverdue.
    void Begin(float duration);
    bool IsOverdue() const;
    bool IsCharacterAlive() const;
    IStatusEffectHandler* Handler() const;
    /// The effect follows the character until the condition ends. None is fine.
    void AttachEffect(CombatVisualEffect* effect, float duration);

    /// The character's status of that class, if it is running.
    template <class Status>
    Status* Running() const {
        Status* status = GetComponent<Status>();
        return status && status->IsActive() ? status : nullptr;
    }

private:
    void StopEffect();
    void ForgetEffect();

    Ref<Character> m_character;
    Ref<PooledParticleEffect> m_particleEffect;
    float m_endTime = 0.0f;
    bool m_isActive = false;
};

}
