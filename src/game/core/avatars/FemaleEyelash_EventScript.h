#pragma once

#include "engine/avatar/AvatarParts.h"
#include "engine/render/Material.h"
#include "game/Common.h"

namespace Velmorian {

/// For an eyelash slot that is drawn in a material of its own: gives that the colour of the slot's first overlay.
class FemaleEyelash_EventScript final : public Component {
public:
    static void Describe(Type<FemaleEyelash_EventScript>& type) {
        type.Field("slotAsset", &FemaleEyelash_EventScript::m_slotAsset);
    }

    void SlotAtlasEvent(Avatar&, const SlotData& slot, Material& material) {
        if (slot.overlays && !slot.overlays->empty()) material.SetColor(slot.overlays->front().color);
    }

private:
    void OnCreate() override { m_slotAsset->Placed.Add(this, &FemaleEyelash_EventScript::SlotAtlasEvent); }

    Ref<SlotAsset> m_slotAsset;
};

}
