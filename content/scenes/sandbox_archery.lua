-- An archer who looses arrows at a straw wall, and a rifleman beside her who only holds his musket.

local P, S, stage = require "lib/palette", require "lib/shapes", require "lib/sandbox/stage"

return scene "Sandbox_Archery" {
  stage.escape,
  require "lib/core_scene",
  require "lib/scenery/daylight",
  stage.yard(40),
  object "Camera" { tag = "MainCamera", position = { 3.2, 1.9, 2.2 }, rotation = { 8, -60, 0 }, Camera { fieldOfView = 50 }, AudioListener {} },
  instance "sandbox/archers/bow" { position = { 0, 0, 4 } },
  instance "sandbox/archers/rifle" { position = { -2, 0, 4 } },
  object "Straw" {
    position = { 0, 1, 20 }, static = true,
    MeshRenderer { mesh = S.mesh { S.box { size = { 6, 2, 1 }, color = P.straw } } },
    BoxCollider { size = { 6, 2, 1 } },
  },
}
