#pragma once

#include "game/core/items/Searchable.h"

namespace Velmorian {

/// What is dropped in the world. It can be searched in combat too, and vanishes when it is closed empty.
class LootBag final : public Searchable {
private:
    bool IsOfferedTo(const PlayerController&) const override { return true; }
    void Open() override { OpenWindow(); }
    void Close() override;
};

}
