#pragma once

#include <string>
#include <vector>

#include "game/Common.h"

namespace Velmorian {

/// What the windows of chests, bags and shops share.
namespace TradeWindowParts {

/// Hides the player's HUD while a trade window is open, and shows it again.
void SetHUDActive(bool active);

/// Copies of the slot template under the root, named "Slot 1" and on, each telling `onClick` of its clicks; the
/// template itself is put away.
template <class Slot, class Owner, class OnClick>
std::vector<Ref<Slot>> MakeSlots(GameObject& slotTemplate, GameObject* root, int count, Owner* owner, OnClick onClick) {
    std::vector<Ref<Slot>> slots;
    for (int index = 0; index < count; ++index) {
        GameObject& slot = Instantiate(slotTemplate, root);
        slot.SetName(fmt::format("Slot {}", index + 1));
        slot.SetActive(true);
        slots.emplace_back(slot.GetComponent<Slot>())->Clicked.Add(owner, onClick);
    }
    slotTemplate.SetActive(false);
    return slots;
}

/// A list shown so many items at a time.
struct ListViews {
    int view = 0;
    int count = 1;

    bool Has(int other) const { return other >= 0 && other < count; }
    /// After the list has changed: keeps the view, or else takes the last that is left. Gives its first item's index.
    std::size_t Fit(std::size_t items, int perView);
    /// "2/3".
    std::string Caption() const { return fmt::format("{0}/{1}", view + 1, count); }
};

}

}
