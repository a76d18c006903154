#pragma once

#include "game/Common.h"

namespace Velmorian {

class Character;

/// On the root of a character that the shot camera may show.
class AS_IBulletHiter {
public:
    virtual ~AS_IBulletHiter() = default;

    virtual GameObject& FollowTarget() const = 0;
    virtual GameObject& LookAtTarget() const = 0;
    virtual Character* GetCharacter() const = 0;
};

/// Whatever is left unset is its own object, and the character there.
class AS_BulletHiter final : public Component, public AS_IBulletHiter {
public:
    static void Describe(Type<AS_BulletHiter>& type);

    GameObject& FollowTarget() const override { return m_followTarget ? *m_followTarget : Owner(); }
    GameObject& LookAtTarget() const override { return m_lookAtTarget ? *m_lookAtTarget : Owner(); }
    Character* GetCharacter() const override;

private:
    Ref<GameObject> m_followTarget;
    Ref<GameObject> m_lookAtTarget;
    Ref<Character> m_character;
};

}
