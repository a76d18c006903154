#pragma once

#include "game/Common.h"

namespace Engine {
class Image;
class Text;
}

// The bars of the HUD. Each follows the player's events by itself.
namespace Velmorian {

class Character;
class ILevelingCharacter;
class PlayerClass;

/// The share that a bar shows; 0 for a maximum of 0.
constexpr float BarShare(int value, int maximum) {
    return maximum > 0 ? Clamp01(static_cast<float>(value) / static_cast<float>(maximum)) : 0.0f;
}

/// An image's fill that eases towards its target in game time, or follows it at once.
class AnimatedBar : public Component {
public:
    static void Describe(Type<AnimatedBar>& type);

protected:
    void OnCreate() override;
    void SetTarget(float share);
    void JumpTo(float share);

    Ref<Image> m_image;  ///< The object's own, unless it is authored.

private:
    void OnUpdate() override;

    bool m_animate = false;
    float m_animationSpeed = 1.0f;
    float m_fillTarget = 0.0f;
};

/// Health or energy of whichever class is current. A switch never animates.
class PlayerClassBar : public AnimatedBar {
private:
    virtual Event<PlayerClass&>& Changed(PlayerClass& playerClass) const = 0;
    virtual float Share(const PlayerClass& playerClass) const = 0;

    void OnStart() override;
    void Follow(PlayerClass& playerClass);
    void HandleChanged(PlayerClass& playerClass) { SetTarget(Share(playerClass)); }

    Ref<PlayerClass> m_lastPlayerClass;
};

class HealthBar final : public PlayerClassBar {
    Event<PlayerClass&>& Changed(PlayerClass& playerClass) const override;
    float Share(const PlayerClass& playerClass) const override;
};

class EnergyBar final : public PlayerClassBar {
    Event<PlayerClass&>& Changed(PlayerClass& playerClass) const override;
    float Share(const PlayerClass& playerClass) const override;
};

/// The way from this level to the next. A new level empties it first.
class XPBar final : public AnimatedBar {
public:
    static float Share(const ILevelingCharacter& character);

private:
    void OnStart() override;
    void HandleXPChanged(ILevelingCharacter& character);
};

/// Name and health of the player's target. Its object is authored active, and hides itself while there is none.
class EnemyHealthBar final : public AnimatedBar {
public:
    static void Describe(Type<EnemyHealthBar>& type);

private:
    void OnCreate() override;
    void HandlePlayerTargetChanged();
    void HandleTargetHealthChanged(Character& target);
    void Hide();

    Ref<Text> m_enemyName;

    Ref<Character> m_target;
};

}
