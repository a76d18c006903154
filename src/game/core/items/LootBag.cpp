#include "game/core/items/LootBag.h"

#include "game/core/items/ItemContainer.h"

namespace Velmorian {

void LootBag::Close() {
    MarkClosed();
    if (!Contents().IsEmpty()) return;
    Owner().SetActive(false);  // ends the prompt and the contacts now rather than at the end of the frame
    Destroy(Owner());
}

}
