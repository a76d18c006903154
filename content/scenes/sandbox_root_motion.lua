-- Root motion: a walker whose animator may not move it, and an archer's rig that carries its unused markers.

local P, S, stage = require "lib/palette", require "lib/shapes", require "lib/sandbox/stage"

return scene "Sandbox_Root_Motion" {
  stage.escape,
  require "lib/scenery/daylight",
  object "Camera" { tag = "MainCamera", position = { 0, 2.5, -7 }, rotation = { 12, 0, 0 }, Camera {}, AudioListener {} },
  object "Lawn" { MeshRenderer { mesh = S.mesh { S.box { position = { 0, -0.5, 0 }, size = { 60, 1, 60 }, color = P.grass } } } },
  object "Held Walker" { position = { -1.5, 0, 0 }, DisableRootMotionTest {}, instance "sandbox/performers/explore" {} },
  object "Archer" { position = { 1.5, 0, 0 }, RangerForeArmIK {}, instance "sandbox/performers/bow" {} },
}
