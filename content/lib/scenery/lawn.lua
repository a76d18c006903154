-- A flat square of grass to walk on, for the sandboxes: `require "lib/scenery/lawn"(size)`, its top at y = 0.
local P, S = require "lib/palette", require "lib/shapes"

return function(size)
  return object "Lawn" {
    layer = "Ground", position = { 0, -0.5, 0 }, static = true,
    MeshRenderer { mesh = S.mesh { S.box { size = { size, 1, size }, color = P.grass } } }, BoxCollider { size = { size, 1, size } },
  }
end
