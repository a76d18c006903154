-- The valley's enemies. They grow in number along the road: one at the cart, two on the way to the camp, five in it,
-- and lookouts with bows and spells on the cliff above the lake.
-- Each group comes when the hero nears it. The bandits stay dead; the wolves, and the game they hunt, are back some
-- minutes after a kill.

local at, land = require "lib/valley/places", require("lib/valley/scenery").land
local spawns = require "lib/spawns"

local BANDITS = { spawn = 45, despawn = 65, combat = 32 }
local WOLVES = { spawn = 45, despawn = 65, combat = 40 }
local GAME_RADII = { spawn = 45, despawn = 65, combat = 40, squad = false }

--- A spawner around `place`, whose members are { template, metres east, metres north, yaw, extra fields }.
local function band(id, name, place, radii, members)
  local origin = land.position(place)
  return spawns.spawner(with(with(radii, { id = id, name = name, position = origin, squad = radii.squad ~= false }), map(members, function(member)
    local ground = land.height { place[1] + member[2], place[2] + member[3] }
    return with(member[5] or {}, { member[1], position = { member[2], ground - origin[2] + 0.05, member[3] }, yaw = member[4] })
  end)))
end

local function route(name, places)
  return object(name) { PatrolRoute { points = map(places, function(place) return land.position(place) end) } }
end

local WOLF = { respawn = "AtInterval", after = 300, wander = 9, heal = true }
-- Game comes back a little later than the wolves that hunt it, and wanders its glade.
local GAME = { respawn = "AtInterval", after = 360, wander = 10, scatter = 2, heal = true }

return {
  band("looter", "Looter's Cart", { at.ambush[1] - 3, at.ambush[2] - 1 }, BANDITS, { { "bandit", 0, 0, 80, { name = "Looter" } } }),

  route("Road Round", { { 2, 45 }, { 18, 52 }, { 40, 50 }, { 18, 52 } }),
  band("road_patrol", "Road Patrol", { 14, 50 }, BANDITS, {
    { "bandit", 0, 0, 0, { patrol = "Road Round" } }, { "bandit", 2, 1.5, 0, { patrol = "Road Round" } },
  }),

  band("camp_band", "Camp Band", at.camp, BANDITS, {
    { "bandit_brute", 0, 3, 200 }, { "bandit", -6, -11.5, 206 }, { "bandit_cutthroat", 4, -5, 215 }, { "bandit", -3, -1, 320 }, { "bandit", 4, 1, 150 },
  }),

  -- Lookouts at the broken tower on the cliff, who shoot at whoever climbs up for its chest.
  band("cliff_lookouts", "Cliff Lookouts", { at.cliff[1] - 3, at.cliff[2] - 4 }, BANDITS, {
    { "bandit_archer", 3, -1, 230 }, { "bandit_archer", -4, 2, 215 }, { "bandit_caster", 0, 5, 200 },
  }),

  band("wolf_pack", "Wolf Pack", at.den, WOLVES, {
    { "wolf_leader", 0, 0, 0, WOLF }, { "wolf", 3, 1, 0, WOLF }, { "wolf", -2, -3, 0, WOLF }, { "wolf", 2, -3.5, 0, WOLF },
  }),

  -- Deer graze the glade below the den, and hares the edge of the woods: the pack's hunting.
  band("den_glade", "Den Glade", { -82, 48 }, GAME_RADII, {
    { "stag", 0, 0, 40, GAME }, { "deer", 3, -2, 120, GAME }, { "deer", -2, 3, 300, GAME },
  }),
  band("woods_warren", "Woods Warren", { -68, 62 }, GAME_RADII, {
    { "hare", 0, 0, 0, GAME }, { "hare", 3, 2, 90, GAME }, { "hare", -2, -3, 200, GAME },
  }),
}
