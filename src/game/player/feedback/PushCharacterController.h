#pragma once

#include "game/Common.h"

#include <vector>

namespace Engine {
class CharacterMover;
}

namespace Velmorian {

/// On a character beside its mover: shoves off the hero who lands on its head.
class PushCharacterController final : public Component {
public:
    static void Describe(Type<PushCharacterController>& type);

    /// Whether feet at that height are on top of this character rather than beside it.
    bool IsStoodOnFrom(float height) const;
    void OnWasJumpedOn(CharacterMover& other);
    /// `force` is a velocity that dies down. It replaces a push that the mover is still under.
    void Push(CharacterMover& mover, Vec3 force);

private:
    struct Shove {
        Ref<CharacterMover> mover;
        Vec3 force;
    };

    void OnUpdate() override;

    float m_pushForce = 0.0f;
    float m_forceReductionSpeed = 0.0f;
    float m_maxOffset = 0.0f;
    std::vector<Shove> m_shoves;
};

}
