#pragma once

#include "game/Common.h"

#include <cstddef>

namespace Velmorian {

/// Sits beside a figure's animator and passes the clip events that concern the whole character on to its root.
class AnimationEventRelay final : public Component {
public:
    static void Describe(Type<AnimationEventRelay>& type);

private:
    void OnStart() override;

    template <std::size_t Index>
    void Relay(const Value& argument);
    void Forward(Name event, const Value& argument, Receiver receiver);

    Ref<GameObject> m_root;  // the model's parent unless authored
};

}
