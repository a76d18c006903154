#pragma once

#include "game/player/motion/StateBehaviours.h"

namespace Velmorian {

/// Hides the shot in a fighter's hand while its state plays or, with `onStateMachine`, its sub-machine, and shows it
/// again afterwards if it hid one.
class ToggleAIProjectileOnState final : public ScopedBehaviour {
    void Enter(Animator& animator) override;
    void Exit(Animator& animator) override;

    bool m_wasProjectileVisible = false;
};

}
