-- The blade splits the ground: glowing cracks run out from it, rock flies and dust rolls away.
local P, effects, p = require "lib/palette", require "lib/effects", require "lib/particles"

local CRACK = { P.mix(P.gold, P.autumn, 0.3), P.mix(P.gold, P.soil, 0.6) }

return effects.pooled("Heavy Smash", {
  duration = 1.6, sound = "boom",
  p.cracks(CRACK, { burst = 9, size = { 0.6, 0.8 }, stretch = 4 }),
  p.dust_wave(3.5),
  p.shards(p.earth, { burst = 18, speed = { 4, 8 }, size = { 0.12, 0.28 }, life = { 0.7, 1.1 } }),
  p.smoke(p.dust, { burst = 6, delay = 0.1, radius = 0.6, spread = 20, speed = { 1.5, 2.5 }, size = { 0.8, 1.2 }, life = { 0.9, 1.3 } }),
  p.flash(p.holy, { size = 2, offset = { 0, 0.4, 0 } }),
})
