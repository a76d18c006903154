-- Above the tree line on the dragon's mountain: a deeper sky, a hotter sun, and torn clouds.

local P, S = require "lib/palette", require "lib/shapes"

return Skybox {
  zenith = P.mix(P.sky, P.purple, 0.35), glare = { 0.3, 0.08, -0.06, 1 }, clouds = S.mesh { require "lib/scenery/clouds" (17) },
}
