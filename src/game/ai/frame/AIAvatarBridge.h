#pragma once

#include "game/Common.h"

namespace Engine {
class AIRig;
}

namespace Velmorian {

class RuntimeAvatarGenerator;

/// Hands the animator of an avatar that is built, or rebuilt, at run time to the agent's motor, animator and modules.
class AIAvatarBridge final : public Component {
public:
    static void Describe(Type<AIAvatarBridge>& type);

    void HandleCharacterUpdated();

private:
    void OnStart() override;

    // Both are looked up when left out.
    Ref<RuntimeAvatarGenerator> m_avatarGenerator;
    Ref<AIRig> m_aiRig;
};

}
