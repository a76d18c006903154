/*
 * Static calls go to the current instance, which takes a popup from its pool, activates and places
 * it, and starts its animation. Once the popup raises Done, it returns to the pool and is
 * deactivated until its next use.
 */
#include "game/combat/feedback/DamagePopupManager.h"

#include "game/combat/feedback/DamagePopup.h"

namespace Velmorian {

void DamagePopupManager::Describe(Type<DamagePopupManager>& type) {
    type.Field("damagePopupPrefab", &DamagePopupManager::m_damagePopupPrefab);
    type.Field("positionVariation", &DamagePopupManager::m_positionVariation);
    type.Field("dontDestroyOnLoad", &DamagePopupManager::m_dontDestroyOnLoad);
    type.Field("popupHeight", &DamagePopupManager::m_popupHeight);
}

void DamagePopupManager::Show(Vec3 position, int damage, int style) {
    if (s_instance) s_instance->ShowInternal(position, damage, style);
}

void DamagePopupManager::Show(const GameObject& object, int damage, int style) {
    const GameObject* marker = object.Find("popup_marker");
    Show((marker ? *marker : object).Position(), damage, style);
}

// An ordinary hit gives style 2, and a critical one with isPlayer set gives 2 | 4 | 32 = 38.
void DamagePopupManager::ShowStandard(const GameObject& object, int damage, bool isCritical, bool isPlayer) {
    Show(object, damage,
         DamagePopup::STYLE_DAMAGE | (isPlayer ? DamagePopup::STYLE_PLAYER : 0) |
             (isCritical ? DamagePopup::STYLE_CRITICAL : 0));
}

void DamagePopupManager::OnCreate() {
    s_instance = this;
    m_popupPool.emplace([this] { return CreateNewPopup(); }, &FreePopup);
    if (m_dontDestroyOnLoad) Owner().KeepAcrossScenes();
}

void DamagePopupManager::ShowInternal(Vec3 position, int damage, int style) {
    const Ref<DamagePopup> popup = m_popupPool->GetObject();
    GameObject& object = popup->Owner();
    // FreePopup left a reused popup inactive, so it has to be switched on again before it is
    // shown.
    object.SetActive(true);
    // The shift runs along the popup's own right axis. With a variation of 0.5 it lies between
    // -0.5 and 0.5, so numbers at one spot need not cover each other.
    object.SetPosition(position + UP * m_popupHeight +
                       object.Right() * Random::Range(-m_positionVariation, m_positionVariation));
    popup->Show(damage, style);
}

Ref<DamagePopup> DamagePopupManager::CreateNewPopup() {
    const Ref<DamagePopup> popup = Instantiate(*m_damagePopupPrefab, &Owner()).GetComponent<DamagePopup>();
    // Subscribed once at creation and not at each showing, or a reused popup would be freed
    // several times.
    popup->Done.Add(this, &DamagePopupManager::HandlePopupDone);
    return popup;
}

void DamagePopupManager::FreePopup(DamagePopup* popup) {
    popup->Owner().SetActive(false);
}

void DamagePopupManager::HandlePopupDone(DamagePopup& popup) {
    m_popupPool->FreeObject(popup);
}

}
