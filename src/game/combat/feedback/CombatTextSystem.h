#pragma once

#include "game/Common.h"

#include <vector>

namespace Velmorian {

/// The floating numbers of a scene.
class CombatTextSystem final : public Component, public Singleton<CombatTextSystem> {
public:
    struct Text {
        int amount = 0;
        Vec3 position;  ///< The number appears at head height above it.
        bool isCritical = false;
        bool isHealing = false;
        bool isPlayerDamage = false;
    };

    static void Describe(Type<CombatTextSystem>& type);

    /// Does nothing in a scene without the system.
    static void CreateCombatText(const Text& text);

    Event<const Text&> Shown;

private:
    struct Number {
        Ref<GameObject> object;
        Vec3 start;
        float drift = 0.0f;  ///< Sideways, -1..1.
        float lift = 0.0f;   ///< How far later numbers have pushed it up.
        float size = 1.0f;
        Color color;
        float age = 0.0f;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void Show(const Text& text);
    /// Pushes up the numbers that would cover a new one.
    void MakeRoom(Vec3 start, float size);
    Number& TakeNumber();
    Color ColorOf(const Text& text) const;
    void Place(const Number& number, const GameObject& camera) const;

    Ref<GameObject> m_textPrefab;
    Color m_damageColor;
    Color m_criticalColor;
    Color m_healingColor;
    Color m_playerDamageColor;
    float m_height = 1.7f;
    float m_lifetime = 1.0f;

    std::vector<Number> m_numbers;
    int m_shownCount = 0;
};

}
