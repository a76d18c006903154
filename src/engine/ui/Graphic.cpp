/*
 * Names the two fields that Image and ImmediateGui take on through their Base call.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::m_color);
    type.Field("raycastTarget", &Graphic::m_raycastTarget);
}

}
