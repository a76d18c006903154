#pragma once

#include "game/Common.h"

namespace Engine {
class Animator;
class TextMesh;
}

namespace Velmorian {

/// A number that its animator plays: the triggers "Show" and "ShowCritical" start clips that end in OnDamagePopupDone.
class DamagePopup final : public Component {
public:
    /// The flags of a style.
    static constexpr int STYLE_DAMAGE = 2;
    static constexpr int STYLE_PLAYER = 4;
    static constexpr int STYLE_POISON = 8;
    static constexpr int STYLE_LIFE_STEAL = 16;
    static constexpr int STYLE_CRITICAL = 32;

    static void Describe(Type<DamagePopup>& type);

    Event<DamagePopup&> Done;

    void Show(int damage, int style);
    void OnDamagePopupDone() { Done(*this); }

private:
    Color ColorOf(int style) const;

    Ref<TextMesh> m_textMesh;
    Ref<Animator> m_animator;
    Color m_damageColor{1.0f, 1.0f, 1.0f};
    Color m_playerDamageColor{1.0f, 0.0f, 0.0f};
    Color m_poisonColor = Color::FromBytes(255, 235, 4);
    Color m_playerPoisonColor{1.0f, 0.0f, 1.0f};
    Color m_lifeStealColor{0.0f, 1.0f, 0.0f};
    Color m_criticalColor{1.0f, 0.0f, 0.0f};
};

}
