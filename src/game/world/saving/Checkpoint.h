#pragma once

#include "game/Common.h"

namespace Velmorian {

/// A trigger volume that saves the game when the player walks in. Its object is off during the cooldown, so whatever
/// should stay in sight belongs on another.
class Checkpoint final : public Component {
public:
    static void Describe(Type<Checkpoint>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void Rearm() { Owner().SetActive(true); }

    bool m_hasCooldown = true;
    float m_cooldown = 10.0f;
};

}
