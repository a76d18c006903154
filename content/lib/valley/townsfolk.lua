-- The village's people who talk: quest-givers, the trader, the gem cutter and the watchman, who also
-- calls out to whoever asks. They stand on the
-- square's north side, clear of the roads that lead past it, and of the hero's shadows as he comes down from the hill.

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
  person { name = "Oswin", title = "Reeve Oswin", conversation = "Oswin", mode = "AutoTriggerFirstTime", reach = 5, heading = 285, distance = 15, looks = { suit = "sage", beard = "goatee", hair_color = 6 } },
  person { name = "Tilda", title = "Tilda the Trader", conversation = "Tilda", extra = STALL, heading = 300, distance = 8.5, looks = { gender = "female", suit = "hunter", tone = 4 } },
  person { name = "Corwen", title = "Corwen the Gem Cutter", conversation = "Corwen", heading = 30, distance = 9.5, looks = { suit = "adept", tone = 5 } },
  person { name = "Hal", title = "Hal the Watchman", conversation = "Hal", bark = "Hal", mode = "OnTrigger", reach = 3.5, heading = 300, distance = 24, looks = { suit = "iron" } },
}
