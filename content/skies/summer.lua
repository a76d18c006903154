-- The sky of a late summer afternoon.

local P, S = require "lib/palette", require "lib/shapes"

return Skybox { zenith = P.sky, glare = { 0.17, 0.09, -0.04, 1 }, clouds = S.mesh { require "lib/scenery/clouds" (3) } }
