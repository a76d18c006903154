#pragma once

#include "game/Common.h"

namespace Velmorian {

class PlayerClassManager;
class SimpleRpgCamera;

/// Hides the hero, and what the hero carries, while the follow camera is too close to see past them.
class PlayerFadeHelper final : public Component {
public:
    /// Hands every renderer in and below the object to the camera's fade list.
    void RegisterItem(const GameObject& item) const;
    void UnregisterItem(const GameObject& item) const;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<SimpleRpgCamera> m_rpgCamera;
    Ref<PlayerClassManager> m_classManager;
};

}
