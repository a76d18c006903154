-- A slow plume that leans with the wind.
local P, p = require "lib/palette", require "lib/particles"

return p.effect {
  p.smoke({ P.stone, P.snow }, {
    rate = 1.8, direction = { 0.3, 1, 0.1 }, spread = 8, speed = { 0.7, 0.9 }, drag = 0, life = { 4, 5.5 }, size = { 1.1, 1.7 },
    sizes = { 0.25, 0.7, 1 }, alphas = { 0.55, 0.4, 0.2, 0 },
  }),
}
