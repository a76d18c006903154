#pragma once

namespace Velmorian {

/// Something that the interact button can use, once it has registered with the player as the one target.
class IIntractableItem {
public:
    virtual void Interact() = 0;

protected:
    ~IIntractableItem() = default;
};

}
