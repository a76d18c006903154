/*
 * Turns a damage number into coloured text and fires the animator trigger that plays it. When the
 * clip ends, Done tells the listener that the popup is free again.
 */
#include "game/combat/feedback/DamagePopup.h"

#include "engine/animation/Animator.h"
#include "engine/render/TextMesh.h"

namespace Velmorian {

void DamagePopup::Describe(Type<DamagePopup>& type) {
    type.Field("textMesh", &DamagePopup::m_textMesh);
    type.Field("animator", &DamagePopup::m_animator);
    type.Field("damageColor", &DamagePopup::m_damageColor);
    type.Field("playerDamageColor", &DamagePopup::m_playerDamageColor);
    type.Field("poisonColor", &DamagePopup::m_poisonColor);
    type.Field("playerPoisonColor", &DamagePopup::m_playerPoisonColor);
    type.Field("lifeStealColor", &DamagePopup::m_lifeStealColor);
    type.Field("criticalColor", &DamagePopup::m_criticalColor);
    type.Message("OnDamagePopupDone", &DamagePopup::OnDamagePopupDone);
}

void DamagePopup::Show(int damage, int style) {
    m_textMesh->SetText(std::to_string(damage));
    m_textMesh->SetColor(ColorOf(style));
    m_animator->SetTrigger(style & STYLE_CRITICAL ? Name("ShowCritical") : Name("Show"));
}

// The first matching flag wins. Style 2 | 4 | 32 = 38 gets the critical colour, whoever was hit,
// while 4 | 8 = 12 passes the first two tests and gets the player's poison colour.
Color DamagePopup::ColorOf(int style) const {
    if (style & STYLE_CRITICAL) return m_criticalColor;
    if (style & STYLE_LIFE_STEAL) return m_lifeStealColor;
    if (style & STYLE_POISON) return style & STYLE_PLAYER ? m_playerPoisonColor : m_poisonColor;
    return style & STYLE_PLAYER ? m_playerDamageColor : m_damageColor;
}

}
