#pragma once

#include "game/ai/frame/AnimatedModule.h"

namespace Velmorian {

class Character;

/// Remembers where a humanoid started, and tells its animator whether it is walking.
class AISharedMovementModule final : public AnimatedModule {
    void OnInitialize() override;
    void OnBeforeTick() override;
};

/// Remembers where a creature started, so that its tree can lead it home.
class CreatureSharedMovementModule final : public AIModule {
    void OnInitialize() override;
};

/// Publishes a character's health, stamina and stun.
class StatusModule : public AnimatedModule {
protected:
    void OnInitialize() override;
    void OnBeforeTick() override;

    Ref<Character> m_character;

private:
    void PublishVitals() const;
};

/// For humanoids: also publishes a knock-down, and lets no energy return while blocking or reeling.
class AISharedStatusModule final : public StatusModule {
    void OnInitialize() override;
    void OnBeforeTick() override;
};

/// For creatures: also publishes the health as a percentage, and lets no energy return while reeling.
class CreatureSharedStatusModule final : public StatusModule {
    void OnBeforeTick() override;
};

}
