/*
 * Builds the ordered slot list and gives each slot in it a list of overlays. Slots that inherit
 * from the same source share one list through m_overlayLookup, so an overlay registered later also
 * reaches parts that are already in the result. For that sharing a source has to be registered
 * before the slots that inherit from it, which is why the skin comes first. TakeSlots moves the
 * result out at the end.
 */
#include "game/core/avatars/AvatarAssembly.h"

namespace Velmorian {

std::vector<SlotData> AvatarAssembly::Assemble(const AvatarTemplate& body, const AvatarLooks& looks,
                                               const AvatarOutfit& outfit, FaceOrder faceOrder) {
    AvatarAssembly figure;
    // A body type without an asset counts as none; otherwise it would replace the skin's overlays
    // with nothing.
    const bool hasOwnSkin = looks.bodyType && looks.bodyType->overlayAsset;
    if (body.skin) figure.RegisterSkin(*body.skin, hasOwnSkin ? Overlays(&*looks.bodyType, 1) : body.skin->overlays);

    const std::pair<const AvatarSlot*, const AvatarSlot*> bareAndWorn[] = {
        {body.torso, outfit.torso}, {body.hands, outfit.hands}, {body.legs, outfit.legs}, {body.feet, outfit.feet}};
    for (const auto& [bare, worn] : bareAndWorn)
        if (!worn) figure.RegisterSlotData(bare);
    for (const auto& [bare, worn] : bareAndWorn) figure.RegisterSlotData(worn);

    figure.RegisterSlotData(body.head, looks.faceType);
    figure.RegisterSlotData(body.eyes);
    figure.RegisterSlotData(body.innerMouth);
    if (faceOrder == FaceOrder::BeardFirst) figure.RegisterHair(looks.beard, false);
    figure.RegisterSlotData(body.eyebrows, looks.eyebrows);
    if (faceOrder == FaceOrder::EyebrowsFirst) figure.RegisterHair(looks.beard, false);
    figure.RegisterHair(looks.hair, outfit.helmet);
    figure.RegisterSlotData(body.faceMarking, looks.faceMarkings);

    figure.RegisterSlotData(outfit.helmet);
    figure.RegisterSlotData(outfit.shoulders);
    if (!outfit.torso || !outfit.legs) figure.RegisterSlotData(body.underwear);
    for (const AvatarSlot* accessory : outfit.accessories) figure.RegisterSlotData(accessory);
    return figure.TakeSlots();
}

void AvatarAssembly::InstantiateOverlays(OverlayList& list, Overlays overlays) {
    for (const AvatarOverlay& overlay : overlays) {
        const bool isTinted = overlay.overlayType == AvatarOverlay::OverlayType::Color;
        if (overlay.overlayAsset) list.push_back({overlay.overlayAsset, isTinted ? overlay.color : Color()});
    }
}

void AvatarAssembly::RegisterSkin(const AvatarSlot& skin, Overlays overlays) {
    InstantiateOverlays(*(m_overlayLookup[&skin] = std::make_shared<OverlayList>()), overlays);
}

void AvatarAssembly::RegisterHair(const AvatarHair& hair, bool isCovered) {
    RegisterSlotData(hair.stubbleSlot, hair.stubbleOverlay);
    if (!isCovered) RegisterSlotData(hair.hairSlot, hair.hairOverlay);
}

void AvatarAssembly::RegisterSlotData(const AvatarSlot* slot, const std::optional<AvatarOverlay>& replacement) {
    if (!slot) return;
    if (const std::shared_ptr<OverlayList> list = ChooseOverlayList(*slot)) {
        // A replacement that is given but has no asset still keeps the slot's own overlays out, so
        // nothing is added.
        InstantiateOverlays(*list, replacement ? Overlays(&*replacement, 1) : slot->overlays);
        if (slot->slotAsset) m_slots.push_back({slot->slotAsset, list});
    }
    // Dependencies follow even when the slot itself added nothing, and they keep their own
    // overlays, since the replacement is not passed on. The recursion ends only at slots without
    // dependencies, so they must not form a circle.
    for (const AvatarSlot* dependency : slot->dependencies) RegisterSlotData(dependency);
}

/// None for a slot that has neither a part of its own nor a source that is in the figure already.
std::shared_ptr<OverlayList> AvatarAssembly::ChooseOverlayList(const AvatarSlot& slot) {
    const AvatarSlot* source = slot.inheritOverlaysFrom;
    // A slot without a source never matches here, as null is never a key.
    if (m_overlayLookup.contains(source)) return m_overlayLookup[source];
    if (!slot.slotAsset) return nullptr;

    auto list = std::make_shared<OverlayList>();
    if (source) InstantiateOverlays(*list, source->overlays);
    // The list is filed under the source, so the next slot with that source joins it. An earlier
    // entry is kept: if a slot without a source is registered twice, the second part gets a list
    // of its own, while slots that inherit from it stay with the first.
    m_overlayLookup.try_emplace(source ? source : &slot, list);
    return list;
}

}
