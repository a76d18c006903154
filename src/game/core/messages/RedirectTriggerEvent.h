#pragma once

#include "game/Common.h"

namespace Velmorian {

/// Lets listeners elsewhere watch the trigger volume of its object.
class RedirectTriggerEvent final : public Component {
public:
    static void Describe(Type<RedirectTriggerEvent>& type);

    WiredEvent<Collider&> Enter;
    WiredEvent<Collider&> Exit;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}
