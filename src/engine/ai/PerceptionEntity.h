#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

namespace Engine {

/// What the sensors of agents detect of a character. Switch it off with SetEnabled, and nobody sees the character.
class PerceptionEntity final : public Component {
public:
    static void Describe(Type<PerceptionEntity>& type);

    /// The character's root object: the nearest with a CharacterMover, from here upwards, unless another is authored.
    GameObject& Form() const;
    /// The point that must be in sight.
    Vec3 AspectPosition() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<GameObject> m_form;
    /// Above the form's origin.
    float m_height = 1.4f;
};

}
