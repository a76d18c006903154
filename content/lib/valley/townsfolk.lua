-- The people who talk: on the north side of the village square, clear of the roads that lead past it, the quest-givers,
-- the trader and the gem cutter; and at the gate of the High Pass the watchman, who also calls out to whoever asks.

local at, land = require "lib/valley/places", require("lib/valley/scenery").land
local toward = require("lib/scenery/landscape").toward
local townsfolk, items = require "lib/townsfolk", require "lib/items"

-- Tilda's stall, whose stock keeps what the hero sold her and loses what he bought, across saves.
local STALL = {
  GameObjectSerializer { id = "tilda_stall" },
  ItemShop {
    maxSlotsPerPage = 20, buyValue = 1.5, sellValue = 0.5,
    pages = { { items = items.stacks {
      { "health_potion", 8 }, { "energy_potion", 6 }, { "heartbloom", 3 }, { "greater_health_potion", 2 }, "knights_sword", "short_sword",
    } } },
  },
  Merchant { shopUITemplate = "ui/shop_window" },
}

local function person(spec)
  local place = toward(at.village, spec.heading, spec.distance)
  return townsfolk(with(spec, { position = land.position(place, 0.02), yaw = spec.heading + 180 + (spec.turn or 0), heading = false, distance = false, turn = false }))
end

return object "Townsfolk" {
  person { name = "Mira", title = "Mira the Healer", conversation = "Mira", heading = 80, distance = 9, looks = { gender = "female", suit = "linen", hair = "long", tone = 2 } },
  person { name = "Bram", title = "Bram the Smith", conversation = "Bram", heading = 345, distance = 10, looks = { suit = "leather", beard = "full", tone = 3, body = "strong" } },
  person { name = "Oswin", title = "Reeve Oswin", conversation = "Oswin", mode = "AutoTriggerFirstTime", reach = 3, heading = 322, distance = 14.5, looks = { suit = "sage", beard = "goatee", hair_color = 6 } },
  person { name = "Tilda", title = "Tilda the Trader", conversation = "Tilda", extra = STALL, heading = 300, distance = 8.5, looks = { gender = "female", suit = "hunter", tone = 4 } },
  person { name = "Corwen", title = "Corwen the Gem Cutter", conversation = "Corwen", heading = 30, distance = 9.5, looks = { suit = "adept", tone = 5 } },
  -- Those who go about their day on the south side of the square, and run when a fight breaks out.
  person { name = "Ada", title = "Ada", heading = 200, distance = 7, voice = "high", mind = { canWander = true, wanderRadius = 5 }, looks = { gender = "female", suit = "linen", hair = "tail", tone = 3, hair_color = 2 } },
  person { name = "Gib", title = "Gib the Carter", heading = 165, distance = 9, mind = { canWander = true, wanderRadius = 6 }, looks = { suit = "leather", beard = "goatee", tone = 1, body = "lean" } },
  person { name = "Pip", title = "Pip", heading = 185, distance = 5.5, scale = 0.62, voice = "child", mind = { canWander = true, wanderRadius = 4, walkSpeed = 1, runSpeed = 3.4 }, looks = { suit = "linen", tone = 2, hair_color = 3 } },
  -- The watchman keeps the gate of the High Pass, out of the way of the village's roads.
  townsfolk {
    name = "Hal", title = "Hal the Watchman", conversation = "Hal", bark = "Hal", mode = "OnTrigger", reach = 3,
    position = land.position(toward(at.gate, 125, 8), 0.02), yaw = 125 + 180 + 40, looks = { suit = "iron" },
  },
}
