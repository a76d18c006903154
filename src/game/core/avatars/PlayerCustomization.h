#pragma once

#include "game/core/avatars/AvatarAssets.h"

namespace Velmorian {

struct CustomizationSaveData;

/// The looks of one player class.
struct PlayerCustomization : AvatarLooks {
    /// Nothing but the template.
    explicit PlayerCustomization(const AvatarTemplate& body);
    /// As chosen in character creation. A part that cannot be loaded falls back to the template's.
    explicit PlayerCustomization(const CustomizationSaveData& record);

    /// Both give none for an empty path and for a missing asset.
    static std::optional<AvatarOverlay> LoadAvatarOverlayData(std::string_view path, AvatarOverlay::OverlayType type,
                                                              Color color);
    static AvatarSlot* LoadAvatarSlotData(std::string_view path);
};

}
