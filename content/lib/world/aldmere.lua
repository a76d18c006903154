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
  { 244, 9.5, name = "Jory", title = "Jory the Merchant", conversation = "Jory", extra = STALL, reach = 3.4, looks = { suit = "hunter", beard = "full", tone = 4, body = "strong" } },
  { 96, 10, name = "Hanne", title = "Hanne the Baker", conversation = "Hanne", looks = { gender = "female", suit = "linen", hair = "long", tone = 1, hair_color = 3 } },
  { 330, 9, name = "Bertil", title = "Bertil the Innkeeper", conversation = "Bertil", looks = { suit = "leather", beard = "goatee", tone = 3, body = "strong", hair_color = 2 } },
  -- The crowd of the square, by the stall and clear of the way through from the north road to the south one: few, as
  -- each figure costs some 3,000 triangles and the houses stand in the same view.
  { 305, 12, name = "Wynn", title = "Wynn", voice = "high", mind = { canWander = true, wanderRadius = 4 }, looks = { gender = "female", suit = "hunter", hair = "tail", tone = 5 } },
  { 268, 7, name = "Tam", title = "Tam", scale = 0.62, voice = "child", mind = { canWander = true, wanderRadius = 3, walkSpeed = 1, runSpeed = 3.4 }, looks = { suit = "linen", tone = 3, hair_color = 4 } },
}

return function(land, spot)
  local people = map(PEOPLE, function(person)
    local spec = { position = land.position(toward(spot, person[1], person[2]), 0.02), yaw = person[1] + 180 }
    for key, value in pairs(person) do
      if type(key) == "string" then spec[key] = value end
    end
    return townsfolk(spec)
  end)
  -- The stall's counter stands between Jory and the square; he hears whoever stands at its far side.
  local counter = toward(spot, 244, 8.2)
  return object "Aldmere Folk" {
    people,
    land.place("props/goods/table", counter, 244 + 90),
    land.place("props/goods/crates", toward(spot, 250, 11), 244),
  }
end
