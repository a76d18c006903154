-- Water to swim in, and the edges from which one dives and climbs out.
--
--   water.volume { id = "lake", name = "Lake", surface = { x, level, z }, size = { width, depth, length }, ocean = ref "Ocean" }
--   water.edge { position = ..., yaw = ..., width = 2, level = -3, water = ref "Lake" }
--
-- A volume's box must reach past every shore. An edge's position is the middle of a platform's rim, its yaw faces the
-- water, and `level` is the height of the surface.

local args = require "lib/args"
local water = {}

local SOLID = { "Default", "Ground" }

--- How far a swimmer's feet are below the surface.
local DRAUGHT = 1.35

function water.volume(spec)
  args.check(spec, "water.volume", "name id surface size ocean")
  return object(spec.name or "Water") {
    layer = "Water",
    UniqueID { id = assert(spec.id, "a water volume needs an id") },
    WaterVolume { position = spec.surface, size = spec.size, groundMask = SOLID, sampleMask = SOLID, oceanObject = spec.ocean },
  }
end

function water.edge(spec)
  args.check(spec, "water.edge", "name position yaw width level water")
  local width = spec.width or 2
  local drop = spec.position[2] - spec.level + DRAUGHT
  local reach = { drop - 0.5, drop + 0.5 }
  return object(spec.name or "Water's Edge") {
    position = spec.position, rotation = { 0, spec.yaw or 0, 0 },
    object "Dive Anchor" {
      layer = "Interactable",
      BoxCollider { center = { 0, 0.5, -0.5 }, size = { width, 2, 1.6 }, trigger = true },
      PlatformDiveAnchor { waterVolume = spec.water },
    },
    object "Climb Anchor" {
      layer = "Interactable", rotation = { 0, 180, 0 },
      BoxCollider { center = { 0, -1, -0.5 }, size = { width, 2, 1 }, trigger = true },
      PlatformMountAnchor { grabEdgeOffset = { 0, 1, 0.5 }, desiredHeightOffsetForMale = reach, desiredHeightOffsetForFemale = reach },
    },
  }
end

return water
