-- A shock that leaves the shield in a cone: rings of force, one inside the next, and streaks of air.
local effects, p = require "lib/effects", require "lib/particles"

local function ring(step)
  return p.wave(p.holy, {
    shape = "Hoop", delay = 0.04 * step, offset = { 0, 0, 0.4 + 0.45 * step }, size = 0.9 + 0.6 * step, life = 0.3, sizes = { 0.6, 1 },
  })
end

return effects.pooled("Shieldbash Hit", {
  duration = 0.8, sound = "clang",
  p.flash(p.steel, { size = 1.4 }),
  p.blast(p.cloud, {
    burst = 10, direction = { 0, 0, 1 }, spread = 30, speed = { 3, 6 }, gravity = 0, life = { 0.3, 0.45 }, size = { 0.3, 0.5 },
    glow = 0, alphas = { 0.6, 0.4, 0 },
  }),
  p.sparks(p.steel, { burst = 24, direction = { 0, 0, 1 }, spread = 28, speed = { 8, 14 }, drag = 6, gravity = 0, life = { 0.2, 0.35 }, size = 0.06, stretch = 10 }),
  ring(0), ring(1), ring(2),
})
