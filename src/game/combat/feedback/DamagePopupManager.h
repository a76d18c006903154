#pragma once

#include "game/Common.h"
#include "game/core/pools/GenericPool.h"

namespace Velmorian {

class DamagePopup;

/// Pools and places DamagePopups. The one created last counts; without one nothing is shown.
class DamagePopupManager final : public Component {
public:
    static void Describe(Type<DamagePopupManager>& type);

    /// `style` holds DamagePopup's flags.
    static void Show(Vec3 position, int damage, int style);
    /// Above the object's child "popup_marker", or else above the object.
    static void Show(const GameObject& object, int damage, int style);
    static void ShowStandard(const GameObject& object, int damage, bool isCritical, bool isPlayer = false);

private:
    void OnCreate() override;
    void ShowInternal(Vec3 position, int damage, int style);
    Ref<DamagePopup> CreateNewPopup();
    static void FreePopup(DamagePopup* popup);
    void HandlePopupDone(DamagePopup& popup);

    static inline Ref<DamagePopupManager> s_instance;

    Ref<GameObject> m_damagePopupPrefab;
    float m_positionVariation = 0.0f;  ///< Metres to either side.
    bool m_dontDestroyOnLoad = false;
    float m_popupHeight = 0.0f;

    std::optional<GenericPool<Ref<DamagePopup>>> m_popupPool;
};

}
