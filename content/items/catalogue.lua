-- The items themselves are in lib/items/.
local items = require "lib/items"

local function definitions(itemType)
  return map(items.all, function(item) return item.itemType == itemType and item.fields or nil end)
end

return ItemDatabaseAsset { usableItems = definitions "Usable", equipableItems = definitions "Equipable" }
