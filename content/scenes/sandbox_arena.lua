-- A small stage for trying things out, and for the play scripts. The hero starts at the origin, facing +Z.
--
--   the yard    flat, at height 0, from x = -60 to 20 and z = -60 to 60; clear but for what follows
--   a wall      across x = -6 to 6 at z = -15, 4 high
--   a slope     at x = -30, rising from z = 0 to a deck 9 high at z = 30 to 36, with a drop on every side
--   a pool      east of x = 20, its surface at -0.6; a beach at z < 0 leads down to its floor at -6 (from x = 42)
--   a pier      at z = 20, from the pool's wall out to x = 30; one dives off its end and climbs back there
--   a stall     around (-45, -45), where no horse is summoned and the camera looks over the shoulder,
--               until one leaves to the north

local P, S, water = require "lib/palette", require "lib/shapes", require "lib/water"
local Y = require "lib/synth"

local WATER_LEVEL, POOL_FLOOR = -0.6, -6
local DRAUGHT = Y.group(0.3, { Y.whoosh({ 300, 700 }, 2) })

--- A solid box between two corners.
local function block(name, color, from, to, layer)
  local middle, size = {}, {}
  for i = 1, 3 do middle[i], size[i] = (from[i] + to[i]) / 2, to[i] - from[i] end
  return object(name) {
    position = middle, layer = layer, static = true,
    MeshRenderer { mesh = S.mesh { S.box { size = size, color = color } } },
    BoxCollider { size = size },
  }
end

--- A slab whose top runs from `foot` for `length` metres along `yaw`, rising by `rise`.
local function ramp(name, color, foot, yaw, length, rise, width)
  local size = { width, 1, math.sqrt(length ^ 2 + rise ^ 2) }
  local center = { 0, -0.5, size[3] / 2 }
  return object(name) {
    position = foot, rotation = { -math.deg(math.atan2(rise, length)), yaw, 0 }, layer = "Ground", static = true,
    MeshRenderer { mesh = S.mesh { S.box { position = center, size = size, color = color } } },
    BoxCollider { center = center, size = size },
  }
end

--- Squares of mown grass, which show how far and how fast things move.
local function lawn()
  return object "Lawn" { static = true, MeshRenderer { castShadows = false, mesh = S.mesh { S.each(20 * 30, function(i)
    local column, row = (i - 1) % 20, math.floor((i - 1) / 20)
    local x, z = -60 + 4 * column, -60 + 4 * row
    return S.polygon {
      path = { { x, 0.01, z }, { x, 0.01, z + 4 }, { x + 4, 0.01, z + 4 }, { x + 4, 0.01, z } },
      color = (column + row) % 2 == 0 and P.grass or P.mix(P.grass, P.meadow, 0.4),
    }
  end) } } }
end

local function zone(name, position, size, ...)
  return object(name) { position = position, layer = "Interactable", BoxCollider { size = size, trigger = true }, ... }
end

return scene "Sandbox_Arena" {
  require("lib/sandbox/stage").escape,
  require "lib/game_scene" { id = "sandbox_arena", testing = true },
  object "No Travel" { DisableFastTravelInScene {} },
  require "lib/scenery/daylight",

  block("Yard", P.soil, { -60, -7, -60 }, { 20, 0, 60 }, "Ground"), lawn(),
  block("Wall", P.stone, { -6, 0, -15.5 }, { 6, 4, -14.5 }),
  ramp("Slope", P.path, { -30, 0, 0 }, 0, 30, 9, 6),
  block("Deck", P.stone, { -33, 0, 30 }, { -27, 9, 36 }, "Ground"),

  block("West Rampart", P.rock, { -62, -7, -62 }, { -60, 3, 62 }), block("East Rampart", P.rock, { 60, -7, -62 }, { 62, 3, 62 }),
  block("South Rampart", P.rock, { -60, -7, -62 }, { 60, 3, -60 }), block("North Rampart", P.rock, { -60, -7, 60 }, { 60, 3, 62 }),

  block("Pool Floor", P.sand, { 20, -7, -60 }, { 60, POOL_FLOOR, 60 }, "Ground"),
  ramp("Beach", P.sand, { 20, 0, -30 }, 90, 22, POOL_FLOOR, 60),
  block("Pier", P.wood, { 20, POOL_FLOOR, 18.5 }, { 30, 0.2, 21.5 }),
  object "Surface" { position = { 40, WATER_LEVEL, 0 }, Ocean {}, object "Grid" { OceanGrid { size = { 40, 120 } } } },
  water.volume { id = "pool", name = "Pool", surface = { 40, WATER_LEVEL, 0 }, size = { 42, 7, 122 }, ocean = ref "Surface" },
  water.edge { position = { 30, 0.2, 20 }, yaw = 90, width = 3, level = WATER_LEVEL, water = ref "Pool" },

  block("Stall", P.straw, { -48, 0, -48 }, { -42, 0.05, -42 }),
  zone("Inside Stall", { -45, 2, -45 }, { 6, 4, 6 }, DisableHorseInArea {}, ToggleCameraOverShoulderTrigger { setEnabled = true }),
  zone("Stall Draught", { -45, 2, -45 }, { 4, 4, 4 }, {
    DynamicSoundGroupManager { dynamicSoundGroups = { object "Stall Sounds" { SoundBank { groups = { stall_draught = DRAUGHT } } } } },
    PlayCombatSoundAction { soundName = "stall_draught" },
    RedirectTriggerEvent { onTriggerEnter = call(".", "Play"), onTriggerExit = call(".", "Stop") },
  }),
  zone("Before Stall", { -45, 2, -40 }, { 10, 4, 2 }, ToggleCameraOverShoulderTrigger { setEnabled = false }),
}
