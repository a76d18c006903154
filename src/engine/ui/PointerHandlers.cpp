/*
 * Names PressTrigger's two events so that they can be wired.
 */
#include "engine/ui/PointerHandlers.h"

namespace Engine {

void PressTrigger::Describe(Type<PressTrigger>& type) {
    type.Field("onPress", &PressTrigger::Pressed);
    type.Field("onRelease", &PressTrigger::Released);
}

}
