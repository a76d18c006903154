-- The people of Aldmere, the market town: its warden, who sends the hero on along the road; Jory at his stall; the
-- baker and the innkeeper with errands of their own; and the townsfolk who go about the square and run when a fight
-- breaks out. They keep to the sides of the square between the roads that leave it (to the Ford in the south-south-
-- west, the Greywood in the west and the hunting grounds in the north-north-east).
--
--   require "lib/world/aldmere" (land, spot)   -- the tile's land and the town's middle on it

local landscape, townsfolk, items = require "lib/scenery/landscape", require "lib/townsfolk", require "lib/items"
local toward = landscape.toward

-- Jory's stall, with the next tier of arms and armour after the valley's, and what a long road wants.
local STALL = {
  GameObjectSerializer { id = "aldmere_stall" },
  ItemShop {
    maxSlotsPerPage = 20, buyValue = 1.5, sellValue = 0.5,
    pages = { { items = items.stacks {
      { "greater_health_potion", 8 }, { "greater_energy_potion", 6 }, { "bottled_breath", 3 }, { "stoneskin_draught", 2 },
      "wardens_claymore", "yew_recurve", "ember_staff", "heater_shield", "fletchers_quiver", "winter_almanac",
      "gilded_torso", "warden_torso", "sage_torso",
    } } },
  },
  Merchant { shopUITemplate = "ui/shop_window" },
}

-- Heading from the middle, metres out, and the rest of the townsfolk spec. Those with a conversation face the middle.
local PEOPLE = {
  { 128, 7, name = "Edda", title = "Warden Edda", conversation = "Edda", looks = { gender = "female", suit = "steel", hair = "tail", tone = 2, hair_color = 5 } },
  { 244, 9.5, name = "Jory", title = "Jory the Merchant", conversation = "Jory", extra = STALL, looks = { suit = "hunter", beard = "full", tone = 4, body = "strong" } },
  { 96, 10, name = "Hanne", title = "Hanne the Baker", conversation = "Hanne", looks = { gender = "female", suit = "linen", hair = "long", tone = 1, hair_color = 3 } },
  { 330, 9, name = "Bertil", title = "Bertil the Innkeeper", conversation = "Bertil", looks = { suit = "leather", beard = "goatee", tone = 3, body = "strong", hair_color = 2 } },
  -- The crowd of the square.
  { 160, 4, name = "Wynn", title = "Wynn", voice = "high", mind = { canWander = true, wanderRadius = 6 }, looks = { gender = "female", suit = "hunter", hair = "tail", tone = 5 } },
  { 60, 5, name = "Cole", title = "Cole the Drover", mind = { canWander = true, wanderRadius = 7 }, looks = { suit = "leather", beard = "full", tone = 2, body = "lean" } },
  { 300, 5, name = "Ivo", title = "Ivo the Porter", mind = { canWander = true, wanderRadius = 7 }, looks = { suit = "iron", tone = 4, hair_color = 1, body = "strong" } },
  { 220, 3, name = "Tam", title = "Tam", scale = 0.62, voice = "child", mind = { canWander = true, wanderRadius = 5, walkSpeed = 1, runSpeed = 3.4 }, looks = { suit = "linen", tone = 3, hair_color = 4 } },
  { 20, 6, name = "Greta", title = "Greta", voice = "high", mind = { canWander = true, wanderRadius = 6 }, looks = { gender = "female", suit = "sage", hair = "long", tone = 2, hair_color = 6 } },
}

return function(land, spot)
  local people = map(PEOPLE, function(person)
    local spec = { position = land.position(toward(spot, person[1], person[2]), 0.02), yaw = person[1] + 180 }
    for key, value in pairs(person) do
      if type(key) == "string" then spec[key] = value end
    end
    return townsfolk(spec)
  end)
  -- The stall's counter stands between Jory and the square.
  local counter = toward(spot, 244, 8.2)
  return object "Aldmere Folk" {
    people,
    land.place("props/goods/table", counter, 244 + 90),
    land.place("props/goods/crates", toward(spot, 250, 11), 244),
  }
end
