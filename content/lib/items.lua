-- The item catalogue by key, so that no other file needs to know an id.
--
--   items.id.short_sword                 -- its id
--   items.get "short_sword"              -- { id, itemType, fields, mesh, model }
--   items.stack("health_potion", 3)      -- one slot of a chest or a shop
--   items.stacks { "iron_helmet", { "gold", 40 } }

local balance = require "lib/items/balance"

local items = { all = {}, id = {} }

local by_key = {}

function items.get(key)
  return by_key[key] or error("there is no item '" .. tostring(key) .. "'", 2)
end
setmetatable(items.id, { __index = function(_, key) return items.get(key).id end })

--- Parts a row into the definition that the game reads and what only other content needs.
local function add(itemType, row)
  assert(not by_key[row.key], "two items are called " .. row.key)
  local icon = Sprite { mesh = row.mesh, rotation = row.view or { -12, 18, 0 } }
  local fields = with(row, { name = row.key, inventoryIcon = icon, equipSlotIcon = icon })
  fields.key, fields.mesh, fields.view, fields.model = nil, nil, nil, nil
  if itemType == "Usable" then fields.screenSlotIcon = icon end
  if row.tier == "Unique" or row.tier == "Legendary" then
    fields.gemPrice, fields.onlinePriceType = math.ceil(row.goldPrice / balance.GOLD_PER_GEM), "Gems"
  end

  by_key[row.key] = { key = row.key, id = row.id, itemType = itemType, fields = fields, mesh = row.mesh, model = row.model }
  items.all[#items.all + 1] = by_key[row.key]
end

for _, row in ipairs(require "lib/items/usables") do add("Usable", row) end
for _, row in ipairs(concat(require "lib/items/weapons", require "lib/items/armor")) do add("Equipable", row) end

function items.stack(key, count)
  local item = items.get(key)
  return { itemType = item.itemType, id = item.id, stackSize = count or 1 }
end

--- Each entry is a key, or { key, count }.
function items.stacks(entries)
  return map(entries, function(entry)
    if type(entry) == "string" then return items.stack(entry) end
    return items.stack(entry[1], entry[2])
  end)
end

return items
