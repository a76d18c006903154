-- Ways out of a scene, and places that save the game.
--
--   travel.portal { position = ..., yaw = ..., scene = "Level_Rerod_Map", spawn = "Cave Mouth" }   -- `bare`: no arch
--   travel.checkpoint { position = ..., radius = 4, cooldown = 60 }                                -- 0: on every entry
--
-- Keep spawn points out of both, or an arrival would trigger them.

local args = require "lib/args"
local P, S = require "lib/palette", require "lib/shapes"

local travel = {}

local ARCH_RADIUS, SPRING = 1.45, 1.9

local function veil(scale, depth, color)
  local outline = { { -ARCH_RADIUS, 0 }, { ARCH_RADIUS, 0 } }
  for step = 0, 8 do
    local angle = math.pi * step / 8
    outline[#outline + 1] = { ARCH_RADIUS * math.cos(angle), SPRING + ARCH_RADIUS * math.sin(angle) }
  end
  return S.extrusion { outline = outline, depth = depth, scale = { scale, (1 + scale) / 2, 1 }, color = color, glow = 1, vary = 0 }
end

local arch = S.mesh {
  S.box { position = { 0, -0.2, 0 }, size = { 4.4, 0.56, 1.8 }, color = P.rock, bevel = 0.05 },
  S.each(3, function(i)
    return S.box {
      position = { ARCH_RADIUS + 0.2, SPRING * (i - 0.5) / 3, 0 }, size = { 0.72 - 0.04 * i, SPRING / 3, 0.9 - 0.05 * i },
      color = P.stone, bevel = 0.05, rough = 0.02, seed = i, mirror = true,
    }
  end),
  S.each(7, function(i)
    local keystone = i == 4
    return S.group {
      position = { 0, SPRING, 0 }, rotation = { 0, 0, 180 * (i - 4) / 7 },
      S.box {
        position = { 0, ARCH_RADIUS + 0.2, 0 }, size = { 0.6, keystone and 0.8 or 0.58, keystone and 0.9 or 0.74 }, taper = { 1.45, 1 },
        color = P.shade(P.stone, 0.88 + i % 2 * 0.12), bevel = 0.04,
      },
      S.box { position = { 0, ARCH_RADIUS + 0.2, 0 }, rotation = { 0, 0, 45 }, size = { 0.14, 0.14, keystone and 0.94 or 0.78 }, color = P.ice, glow = 1 },
    }
  end),
  veil(1, 0.04, P.mix(P.deep, P.purple, 0.4)),
  veil(0.76, 0.08, P.mix(P.sky, P.purple, 0.3)),
  veil(0.46, 0.12, P.mix(P.ice, P.lightning, 0.4)),
}

function travel.portal(spec)
  args.check(spec, "travel.portal", "name position yaw size scene spawn bare")
  return object(spec.name or "Portal") {
    position = spec.position, rotation = { 0, spec.yaw or 0, 0 }, layer = "Interactable",
    BoxCollider { center = { 0, 1.5, 0 }, size = spec.size or { 3.2, 3, 3.6 }, trigger = true },
    Portal { sceneName = spec.scene, spawnLocation = spec.spawn, soundGroup = "portal" },
    object "Glow" { position = { 0, 0.1, 0 }, ParticleSystem { effect = "particles/portal" } },
    not spec.bare and object "Arch" {
      static = true, MeshRenderer { mesh = arch }, BoxCollider { center = { 0, 1.8, 0 }, size = { 4, 3.6, 0.6 } },
    },
  }
end

local waystone = S.mesh {
  S.cylinder { position = { 0, -0.3, 0 }, radius = 0.85, top = 0.7, height = 0.48, sides = 7, color = P.rock, rough = 0.04 },
  S.box { position = { 0, 0.95, 0 }, size = { 0.62, 1.6, 0.5 }, taper = { 0.62, 0.66 }, color = P.stone, bevel = 0.06, rough = 0.025 },
  S.each(3, function(i)
    return S.box { position = { 0, 0.35 + 0.33 * i, 0 }, rotation = { 0, 0, 45 }, size = { 0.12, 0.12, 0.53 - 0.035 * i }, color = P.flame, glow = 1 }
  end),
  S.lathe { position = { 0, 1.9, 0 }, profile = { { 0, 0 }, { 0.17, 0.24 }, { 0, 0.6 } }, sides = 5, color = P.flame, glow = 0.85, vary = 0.12 },
}

function travel.checkpoint(spec)
  args.check(spec, "travel.checkpoint", "name position yaw cooldown radius")
  local cooldown = spec.cooldown or 60
  return object(spec.name or "Waystone") {
    position = spec.position, rotation = { 0, spec.yaw or 0, 0 },
    object "Stone" { static = true, MeshRenderer { mesh = waystone }, CapsuleCollider { center = { 0, 0.9, 0 }, radius = 0.4, height = 2.2 } },
    object "Checkpoint" {
      layer = "Interactable",
      SphereCollider { radius = spec.radius or 4, trigger = true },
      Checkpoint { hasCooldown = cooldown > 0, cooldown = cooldown },
    },
  }
end

return travel
