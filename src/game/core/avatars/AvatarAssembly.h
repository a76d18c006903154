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

    // The steps of Assemble, for a builder with an order of its own.
    using Overlays = std::span<const AvatarOverlay>;
    /// The skin is no part of the figure: it only lends these overlays to the slots that inherit from it.
    void RegisterSkin(const AvatarSlot& skin, Overlays overlays);
    void RegisterSlotData(const AvatarSlot* slot, const std::optional<AvatarOverlay>& replacement = {});
    void RegisterHair(const AvatarHair& hair, bool isCovered);
    std::vector<SlotData> TakeSlots() { return std::move(m_slots); }

private:
    static void InstantiateOverlays(OverlayList& list, Overlays overlays);

    std::shared_ptr<OverlayList> ChooseOverlayList(const AvatarSlot& slot);

    std::vector<SlotData> m_slots;
    std::unordered_map<const AvatarSlot*, std::shared_ptr<OverlayList>> m_overlayLookup;
};

}
