#pragma once

#include "game/Common.h"

#include <algorithm>

namespace Velmorian {

/// Destroys its object some scaled seconds after it has started.
class SelfDestructAfterDelay final : public Component {
public:
    static void Describe(Type<SelfDestructAfterDelay>& type) { type.Field("delay", &SelfDestructAfterDelay::m_delay); }

    float Delay() const { return m_delay; }
    void SetDelay(float delay) { m_delay = std::max(delay, 0.0f); }

private:
    void OnStart() override { Destroy(Owner(), m_delay); }

    float m_delay = 1.0f;
};

}
