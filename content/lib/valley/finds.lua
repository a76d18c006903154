-- What there is to find in the valley. Each trail ends at something, and most chests hold a piece to wear at once
-- besides one that waits for the fourth level.

local at, land, loot = require "lib/valley/places", require("lib/valley/scenery").land, require "lib/loot"
local toward = require("lib/scenery/landscape").toward

local function chest(id, name, place, yaw, items, grand)
  return loot.chest { id = id, name = name, position = land.position(place, -0.03), yaw = yaw, items = items, grand = grand }
end

local PLANTS = {
  { -27.5, -88 }, { -44, 25.5 }, { -57, 28 }, { -70, 40.5 }, { -81, 36.5 }, { -91, 45.5 }, { -88, 52 }, { 64, -90 }, { 98, 37 },
}

return {
  chest("mill_chest", "Mill Chest", toward(at.mill, 185, 5), 170, { { "health_potion", 2 }, "iron_gloves", "leather_helmet", { "gold", 40 } }),
  chest("lake_chest", "Lake Chest", { 42, -42 }, 270, { "garnet_ring", "river_emerald", { "bottled_breath", 2 }, { "gold", 120 } }, true),
  chest("camp_chest", "Camp Chest", toward(at.camp, 283, 11.5), 102, { "heater_shield", "bandit_sabre", { "health_potion", 3 }, { "gold", 90 } }),
  chest("den_chest", "Den Chest", toward(at.den, 310, 5.5), 130, { "yew_recurve", "hunter_helmet", "leather_shoulders", { "gold", 50 } }),
  chest("tower_chest", "Tower Chest", { at.cliff[1] - 5, at.cliff[2] - 6 }, 20, { "ember_staff", "adept_helmet", "linen_shoulders", { "energy_potion", 3 } }),
  loot.pickup { id = "circle_scroll", position = land.position(at.stones), item = "scroll_of_learning" },
  loot.pickup { id = "island_ring", position = land.position(toward(at.island, 230, 2)), item = "copper_ring" },
  loot.pickup { id = "cart_potion", position = land.position(toward(at.ambush, 230, 3.2)), item = "health_potion", count = 2 },
  loot.gold { id = "cart_gold", position = land.position(toward(at.ambush, 170, 3.4)), min = 15, max = 30 },
  map(PLANTS, function(place, i)
    return loot.plant { id = "plant_" .. i, position = land.position(place), yaw = i * 70, item = i % 3 == 0 and "starbell" or "heartbloom" }
  end),
}
