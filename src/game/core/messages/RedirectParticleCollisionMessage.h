#pragma once

#include "game/Common.h"

namespace Velmorian {

/// Passes on the object that the particles of its own object have hit.
class RedirectParticleCollisionMessage final : public Component {
public:
    static void Describe(Type<RedirectParticleCollisionMessage>& type) {
        type.Field("onParticleCollision", &RedirectParticleCollisionMessage::m_onParticleCollision);
        type.Message("OnParticleCollision", &RedirectParticleCollisionMessage::OnParticleCollision);
    }

private:
    void OnParticleCollision(GameObject& other) { m_onParticleCollision(other); }

    WiredEvent<GameObject&> m_onParticleCollision;
};

}
