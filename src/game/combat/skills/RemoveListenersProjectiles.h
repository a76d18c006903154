#pragma once

#include "game/Common.h"

namespace Velmorian {

class PlayerClass;

/// Winds up a cast whose animation will never reach its end.
class RemoveListenersProjectiles final : public Component {
public:
    /// Does what the end of the cast animation would have done. Call it before the current class changes.
    static void RemoveListeners(PlayerClass& leaving);
    /// The same for the player's current class.
    static void RemoveListeners();
};

}
