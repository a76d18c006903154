-- Doors and gates. They stand in the XY plane around their origin, and swing away towards +Z.
--
--   doors.door { id = "crypt_door", position = ..., yaw = ..., key = item id }   -- fills an opening of 2.4 by 3 m
--   doors.gate { id = "pass_gate", position = ..., yaw = ..., key = "MapKey.Pass", tip = "..." }   -- 5 by 3.4 m

local args = require "lib/args"
local P, S, A = require "lib/palette", require "lib/shapes", require "lib/animator"

local doors = {}

local SWING_TIME, SWING_ANGLE = 0.9, 100

local function swing(from, to, event)
  local function track(leaf, sign)
    return { path = leaf, property = "rotation", keys = { { 0, 0, sign * from, 0 }, { SWING_TIME, 0, sign * to, 0 } } }
  end
  return AnimationClip {
    length = SWING_TIME, tracks = { track("Left Leaf", -1), track("Right Leaf", 1) }, events = event and { { SWING_TIME, event } },
  }
end

local controller = A.hinged(swing, SWING_ANGLE, "OnDoorOpened", "OnDoorClosed")

--- The left leaf, hinged at its origin; `side` -1 makes the right one.
local function planks(width, height, side, locked)
  local count = 4
  return S.mesh {
    S.each(count, function(i)
      return S.box {
        position = { side * width * (i - 0.5) / count, height / 2, 0 }, size = { width / count - 0.015, height, 0.1 },
        color = P.shade(P.wood, 0.72 + 0.07 * (i * 7 % 3)), bevel = 0.012,
      }
    end),
    S.each(3, function(i)
      return S.box { position = { side * width * 0.46, height * (i * 0.34 - 0.18), 0 }, size = { width * 0.92, 0.12, 0.14 }, color = P.iron }
    end),
    S.each(2, function(i)
      return S.torus {
        position = { side * (width - 0.2), 1.2, i * 0.18 - 0.27 }, rotation = { 90, 0, 0 }, radius = 0.1, thickness = 0.035, sides = 8,
        color = locked and P.gold or P.iron,
      }
    end),
  }
end

local function bars(width, height, side)
  local count = 7
  return S.mesh {
    S.each(count, function(i)
      local x, top = side * width * (i - 0.5) / count, height * (0.8 + 0.16 * math.sin(i / count * math.pi / 2))
      return S.group {
        S.beam { from = { x, 0.08, 0 }, to = { x, top, 0 }, radius = 0.04, color = P.iron },
        S.cone { position = { x, top, 0 }, radius = 0.08, height = 0.22, sides = 4, color = P.gold },
      }
    end),
    S.each(3, function(i)
      return S.box { position = { side * width / 2, height * (i * 0.3 - 0.18), 0 }, size = { width, 0.1, 0.07 }, color = P.iron }
    end),
  }
end

local function pillars(width, height, thickness)
  local courses = 5
  return S.each(courses, function(i)
    local swell = i % 2 * 0.08
    return S.box {
      position = { (width + thickness) / 2, height * (i - 0.5) / courses, 0 }, size = { thickness, height / courses, thickness + 0.2 + swell },
      color = P.shade(P.stone, 0.85 + swell), bevel = 0.04, mirror = true,
    }
  end)
end

local function doorway(spec, look)
  local width, height, thickness = look.width, look.height, look.pillar
  local function leaf(name, side)
    return object(name) {
      position = { -side * width / 2, 0, 0 },
      MeshRenderer { mesh = look.leaf(width / 2, height, side, spec.key) },
      BoxCollider { center = { side * width / 4, height / 2, 0 }, size = { width / 2, height, 0.14 } },
    }
  end
  local function post(side)
    return BoxCollider { center = { side * (width + thickness) / 2, height / 2, 0 }, size = { thickness, height, thickness + 0.2 } }
  end
  return object(spec.name or look.name) {
    position = spec.position, rotation = { 0, spec.yaw or 0, 0 }, layer = "Interactable",
    BoxCollider { center = { 0, 1, 0 }, size = { width + 0.6, 2, 4.4 }, trigger = true },
    Animator { controller = controller },
    with(look.door, { animator = ref ".", openSoundGroup = "door_open", closeSoundGroup = "door_close" }),
    GameObjectSerializer { id = assert(spec.id, "a door needs an id") },
    object "Frame" { static = true, MeshRenderer { mesh = S.mesh { pillars(width, height, thickness), look.crown } }, post(1), post(-1) },
    leaf("Left Leaf", 1),
    leaf("Right Leaf", -1),
  }
end

function doors.door(spec)
  args.check(spec, "doors.door", "name position yaw id key")
  return doorway(spec, {
    name = "Door", width = 2.4, height = 3, pillar = 0.5, leaf = planks,
    door = DungeonDoor { requireKey = spec.key ~= nil, keyID = spec.key },
    crown = S.group {
      S.box { position = { 0, 3.25, 0 }, size = { 3.6, 0.5, 0.8 }, color = P.shade(P.stone, 0.9), bevel = 0.05 },
      S.box { position = { 0, 3.27, 0 }, size = { 0.4, 0.66, 0.92 }, taper = { 1.5, 1 }, color = P.stone, bevel = 0.03 },
    },
  })
end

function doors.gate(spec)
  args.check(spec, "doors.gate", "name position yaw id key tip")
  return doorway(spec, {
    name = "Gate", width = 5, height = 3.4, pillar = 0.9, leaf = bars,
    door = WorldMapGate { keyID = spec.key, tipMessage = spec.tip or "This gate opens only to its key." },
    crown = S.group {
      position = { 2.95, 3.4, 0 }, mirror = true,
      S.box { position = { 0, 0.1, 0 }, size = { 1.15, 0.2, 1.35 }, color = P.stone, bevel = 0.04 },
      S.box { position = { 0, 0.5, 0 }, size = { 0.9, 0.6, 1.1 }, taper = { 0.1, 0.1 }, color = P.slate },
    },
  })
end

return doors
