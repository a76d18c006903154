#pragma once

#include "game/Common.h"

namespace Velmorian {

/// A character that can join the hero's party, follow in formation and get up again after a fight.
class ICompanionNPC {
public:
    /// Its place in the hero's frame.
    virtual Vec3 FollowOffset() const = 0;
    virtual void SetFollowOffset(Vec3 offset) = 0;
    virtual bool IsDead() const = 0;
    /// Starts getting up; does nothing to the living.
    virtual void Resurect() = 0;
    virtual void OnResurected() = 0;
    virtual void OnStartFollowPlayer() = 0;
    virtual void OnStopFollowPlayer() = 0;

protected:
    ~ICompanionNPC() = default;
};

}
