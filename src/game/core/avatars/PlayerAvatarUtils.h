#pragma once

namespace Velmorian {

class AvatarSlot;
class PlayerClass;
struct EquipableItem;

/// Builds the figure of a player class from its templates, its customization and what it wears.
class PlayerAvatarUtils {
public:
    /// The first call creates the model, without a parent, and fills in the class's model, controller, sockets and aim
    /// data at once. Later calls only change the parts. The figure itself is ready a frame or more later.
    static void GenerateAvatar(PlayerClass& playerClass);

    /// The item's part for the class's gender. None for no item; a part that is missing is also logged.
    static const AvatarSlot* LoadAvatarSlotData(const PlayerClass& playerClass, const EquipableItem* item);
};

}
