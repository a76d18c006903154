#pragma once

// The on-screen buttons that feed the MobileInputAdapter. Their objects wire presses and releases to these operations.
// One that is not always wanted starts active and hides itself.

#include "game/Common.h"
#include "game/player/touch/MobileInputAdapter.h"

namespace Velmorian {

class HorseController;

class AttackButton final : public Component {
public:
    static void Describe(Type<AttackButton>& type);

    void Attack() { MobileInputAdapter::Attack(); }
    void StartAttack() { MobileInputAdapter::StartAttack(); }
    void EndAttack() { MobileInputAdapter::EndAttack(); }
};

class DodgeButton final : public Component {
public:
    static void Describe(Type<DodgeButton>& type);

    void Dodge() { MobileInputAdapter::Dodge(); }
};

/// Shown while the hero is on foot: neither swimming nor in the saddle, where the weapons can be drawn and swapped.
class OnFootButton : public Component {
    void OnStart() override;
    void Refresh();

    bool m_isRiding = false;
    bool m_isSwimming = false;
};

class DrawWeaponButton final : public OnFootButton {
public:
    static void Describe(Type<DrawWeaponButton>& type);

    void SheatheWeapon() { MobileInputAdapter::SheatheWeapon(); }
};

class JumpButton final : public Component {
public:
    static void Describe(Type<JumpButton>& type);

    void Jump() { MobileInputAdapter::Jump(); }

private:
    void OnStart() override;
};

/// Shown while the hero swims.
class SwimButton : public Component {
    void OnStart() override;
};

class SwimUpButton final : public SwimButton {
public:
    static void Describe(Type<SwimUpButton>& type);

    void StartSwimUp() { MobileInputAdapter::StartSwimUp(); }
    void StopSwimUp() { MobileInputAdapter::EndSwimUp(); }
};

class SwimDownButton final : public SwimButton {
public:
    static void Describe(Type<SwimDownButton>& type);

    void StartSwimDown() { MobileInputAdapter::StartSwimDown(); }
    void StopSwimDown() { MobileInputAdapter::EndSwimDown(); }
};

/// Shown while the hero is on foot where a horse may be called.
class CallHorseButton final : public Component {
    void OnStart() override;
    void Refresh();

    bool m_isRiding = false;
};

/// Shown while the hero rides on land.
class RidingButton : public Component {
    void OnStart() override;

    /// None on foot.
    void Follow(HorseController* horse);
    void Refresh();

    Ref<HorseController> m_horse;
};

class DismountButton final : public RidingButton {
public:
    static void Describe(Type<DismountButton>& type);

    void Dismount() { MobileInputAdapter::DismountHorse(); }
};

class GallopingButton final : public RidingButton {
public:
    static void Describe(Type<GallopingButton>& type);

    void ToggleGalloping() { MobileInputAdapter::HorseGalloping(); }
};

}
