/*
 * Raises the public Enter and Exit events from the private trigger callbacks, handing on the same
 * collider, so listeners need not share the object.
 */
#include "game/core/messages/RedirectTriggerEvent.h"

#include "engine/physics/Collider.h"

namespace Velmorian {

void RedirectTriggerEvent::Describe(Type<RedirectTriggerEvent>& type) {
    type.Field("onTriggerEnter", &RedirectTriggerEvent::Enter);
    type.Field("onTriggerExit", &RedirectTriggerEvent::Exit);
}

void RedirectTriggerEvent::OnTriggerEnter(Collider& other) {
    Enter(other);
}

void RedirectTriggerEvent::OnTriggerExit(Collider& other) {
    Exit(other);
}

}
