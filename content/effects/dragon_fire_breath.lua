-- The dragon's flame, made along +Z from the jaw: a roaring jet that widens to about four metres at twelve metres out,
-- and the volumes that burn whoever stands in it. The dragon arms them together while the breath lasts.
local p = require "lib/particles"

local REACH = 13

local function volume(name, z, radius)
  return object(name) {
    layer = "Weapon", position = { 0, 0, z },
    SphereCollider { radius = radius, trigger = true },
    DragonFireBreathAttackTrigger { id = name },
  }
end

local jet = p.effect {
  p.flames(p.fire, {
    rate = 180, direction = { 0, 0, 1 }, spread = 8, speed = { 21, 26 }, drag = 1.1, radius = 0.2,
    life = { 0.55, 0.75 }, size = { 0.5, 0.8 }, sizes = { 0.4, 1.6, 3.2, 4.2, 3 }, alphas = { 1, 0.95, 0.75, 0 },
    glow = 0.35, tilt = 40, spin = 60,
  }),
  p.blast(p.fire, {
    rate = 40, direction = { 0, 0, 1 }, spread = 12, speed = { 15, 19 }, drag = 1, gravity = -2,
    life = { 0.5, 0.8 }, size = { 0.6, 1 }, sizes = { 0.3, 1.5, 3, 3.5 }, alphas = { 0.9, 0.8, 0 }, glow = 0.3,
  }),
  p.smoke(p.soot, {
    rate = 14, direction = { 0, 0.3, 1 }, spread = 20, speed = { 7, 10 }, drag = 0.7, gravity = -1.5, delay = 0.2,
    life = { 1, 1.4 }, size = { 1, 1.6 }, sizes = { 0.4, 1.5, 3 }, alphas = { 0, 0.5, 0.3, 0 },
  }),
  p.flash(p.fire, { rate = 12, size = 2.2, life = 0.15, offset = { 0, 0, 0.4 } }),
}

return object "Dragon Fire Breath" {
  DragonFireBreath {
    id = "fire_breath", fireEffect = ref "Flame",
    unarmedAttackTriggers = { ref "Near", ref "Middle", ref "Far" },
  },
  object "Flame" { ParticleSystem { effect = jet, playOnEnable = false } },
  volume("Near", 3, 1.4),
  volume("Middle", 7, 2),
  volume("Far", REACH - 2.5, 2.5),
}
