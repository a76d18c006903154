-- What the road's errands want at the highlands' places: Aldmere's people, Osric at the Ford, and the things that the
-- warden sends the hero for, at the fort, the beast's lair and the dragon's hoard. Each is found once and stays taken.
--
--   require "lib/world/errands" (name, land, spot)   -- the place's name in lib/world/tile, the tile's land, its middle

local landscape, loot, townsfolk = require "lib/scenery/landscape", require "lib/loot", require "lib/townsfolk"
local toward = landscape.toward

local AT = {}

AT.Town = require "lib/world/aldmere"

-- Osric keeps the Ford from the east bank, clear of the road that crosses it.
function AT.Ford(land, spot)
  local place = toward(spot, 112, 13)
  return townsfolk {
    name = "Osric", title = "Osric of the Ford", conversation = "Osric", position = land.position(place, 0.02), yaw = 112 + 180,
    looks = { suit = "hunter", beard = "full", tone = 2, hair_color = 5, body = "lean" },
  }
end

-- The captain's chest stands by the fire in the middle of the palisade.
function AT.Fort(land, spot)
  return loot.chest {
    id = "fort_chest", name = "Captain's Chest", position = land.position(toward(spot, 200, 4.5)), yaw = 20,
    items = { "fort_ledger", { "gold", 180 }, { "greater_health_potion", 2 }, "heater_shield" },
  }
end

-- What is left of the hunter lies a few steps in from the boulders.
function AT.Beast(land, spot)
  return loot.chest {
    id = "hunters_pack", name = "Hunter's Pack", position = land.position(toward(spot, 235, 8)), yaw = 55,
    items = { "hunters_locket", "fletchers_quiver", { "greater_energy_potion", 2 } },
  }
end

-- A scale shed on the hoard's near side, towards the middle of the ring.
function AT.Dragon(land, spot)
  return loot.pickup { id = "dragon_scale", position = land.position(toward(spot, 325, 4)), item = "dragon_scale" }
end

return function(name, land, spot)
  return AT[name] and AT[name](land, spot) or {}
end
