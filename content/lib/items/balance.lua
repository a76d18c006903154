-- How strong and how dear an item of a given level and tier is. Retune the whole catalogue here.

local balance = { GOLD_PER_GEM = 40 }

local QUALITY = { Common = 1, Rare = 1.1, Unique = 1.2, Legendary = 1.35 }
local WORTH = { Common = 1, Rare = 1.6, Unique = 2.6, Legendary = 4.5 }

local function round(value) return math.floor(value + 0.5) end

--- The damage range; `share` is 1 for a one-handed sword, and nil gives no range.
function balance.damage(level, tier, share)
  if not share then return nil end
  local mean = (9 + 1.4 * level) * QUALITY[tier] * share
  return { min = round(mean * 0.8), max = round(mean * 1.2) }
end

--- Armour or magic resistance; the shares of a full suit of plate add up to 1.
function balance.protection(level, tier, share)
  return round((60 + 22 * level) * QUALITY[tier] * share)
end

--- In gold; `share` is 1 for a weapon.
function balance.price(level, tier, share)
  return 5 * round((40 + 14 * level + level * level) * WORTH[tier] * share / 5)
end

return balance
