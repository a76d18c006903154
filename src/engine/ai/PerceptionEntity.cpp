/*
 * Registers a character with AIWorld while enabled and tells sensors which object it stands for
 * and which point to look at.
 */
#include "engine/ai/PerceptionEntity.h"

#include "engine/ai/AIWorld.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "engine/physics/CharacterMover.h"

namespace Engine {

void PerceptionEntity::Describe(Type<PerceptionEntity>& type) {
    type.Field("form", &PerceptionEntity::m_form);
    type.Field("height", &PerceptionEntity::m_height);
}

GameObject& PerceptionEntity::Form() const {
    return m_form ? *m_form : Owner();
}

Vec3 PerceptionEntity::AspectPosition() const {
    // The height runs along the world's up, so it does not tilt with the body.
    return Form().Position() + UP * m_height;
}

void PerceptionEntity::OnCreate() {
    const auto* mover = GetComponentInParent<CharacterMover>();
    // An authored form takes precedence. With neither that nor a mover above, Form falls back to
    // the entity's own object.
    if (!m_form && mover) m_form = mover->Owner();
}

void PerceptionEntity::OnEnable() {
    AIWorld::Get().entities.Add(*this);
}

void PerceptionEntity::OnDisable() {
    AIWorld::Get().entities.Remove(*this);
}

}
