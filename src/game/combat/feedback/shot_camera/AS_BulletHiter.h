#pragma once

#include "game/Common.h"

namespace Velmorian {

class Character;

/// On the root of a character that the shot camera may show.
class AS_BulletHiter final : public Component {
public:
    static void Describe(Type<AS_BulletHiter>& type);

    /// Both are the character's own object unless they are set.
    GameObject& FollowTarget() const { return m_followTarget ? *m_followTarget : Owner(); }
    GameObject& LookAtTarget() const { return m_lookAtTarget ? *m_lookAtTarget : Owner(); }
    Character* GetCharacter() const;

private:
    Ref<GameObject> m_followTarget;
    Ref<GameObject> m_lookAtTarget;
    Ref<Character> m_character;
};

}
