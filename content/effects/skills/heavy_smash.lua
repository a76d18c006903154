-- The blade splits the ground: cracks run out from it, glowing deep down at first, rock flies and dust rolls away.
local P, effects, p = require "lib/palette", require "lib/effects", require "lib/particles"

local CRACK = { P.mix(P.flame, P.fire, 0.35), P.mix(P.soil, P.iron, 0.4), P.mix(P.soil, P.iron, 0.6) }
local CHIPS = { P.rock, P.mix(P.rock, P.soil, 0.5) }

return effects.pooled("Heavy Smash", {
  duration = 1.6, sound = "boom",
  p.cracks(CRACK, { burst = 8, size = { 1.5, 2 }, stretch = 1.4 }),
  p.dust_wave(3.5),
  p.shards(p.earth, { burst = 18, speed = { 4, 8 }, size = { 0.12, 0.28 }, life = { 0.7, 1.1 } }),
  p.shards(CHIPS, { burst = 14, volume = "Disc", radius = 1.2, spread = 35, speed = { 1.5, 3 }, size = { 0.07, 0.14 }, life = { 0.5, 0.8 } }),
  p.smoke(p.dust, { burst = 6, delay = 0.1, radius = 0.6, spread = 20, speed = { 1.5, 2.5 }, size = { 0.8, 1.2 }, life = { 0.9, 1.3 } }),
  p.flash(p.holy, { size = 2, offset = { 0, 0.4, 0 } }),
})
