#pragma once

#include "game/Common.h"

namespace Velmorian {

class ILeveledCharacter {
public:
    virtual int Level() const = 0;

protected:
    ~ILeveledCharacter() = default;
};

/// A character that earns its levels. Experience counts up from level 1, and is 0 again at the top level.
class ILevelingCharacter : public ILeveledCharacter {
public:
    /// Once for every level gained.
    Event<ILevelingCharacter&> LeveledUp;
    Event<ILevelingCharacter&> XPChanged;

    virtual int MaxLevel() const = 0;
    virtual int AttributePointsPerLevel() const = 0;
    virtual int Experience() const = 0;
    virtual void SetExperience(int experience) = 0;
    /// The totals at which the next level begins and the current one began.
    virtual int NextLevelExperience() const = 0;
    virtual int PreviousLevelExperience() const = 0;
    virtual void GainXP(int amount) = 0;

protected:
    ~ILevelingCharacter() = default;
};

}
