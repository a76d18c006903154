#pragma once

#include "game/core/avatars/AvatarAssets.h"

namespace Velmorian {

/// Turns the game's slots and overlays into the ordered slot list that an Avatar is built from.
class AvatarAssembly {
public:
    /// Which of the two comes first in the list, and so lies under the other.
    enum class FaceOrder { EyebrowsFirst, BeardFirst };

    static std::vector<SlotData> Assemble(const AvatarTemplate& body, const AvatarLooks& looks,
                                          const AvatarOutfit& outfit, FaceOrder faceOrder);

private:
    using Overlays = std::span<const AvatarOverlay>;

    static void InstantiateOverlays(OverlayList& list, Overlays overlays);

    void RegisterSkin(const AvatarSlot* skin, const std::optional<AvatarOverlay>& replacement);
    void RegisterSlotData(const AvatarSlot* slot, const std::optional<AvatarOverlay>& replacement = {});
    void RegisterHair(const AvatarHair& hair, bool isCovered);
    std::shared_ptr<OverlayList> ChooseOverlayList(const AvatarSlot& slot);

    std::vector<SlotData> m_slots;
    std::unordered_map<const AvatarSlot*, std::shared_ptr<OverlayList>> m_overlayLookup;
};

}
