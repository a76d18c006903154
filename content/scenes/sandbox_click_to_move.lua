-- Hold the left mouse button on the lawn: the wolf walks to the marker.

local P, S, beasts, stage = require "lib/palette", require "lib/shapes", require "lib/beasts", require "lib/sandbox/stage"
local skeleton = require("lib/skeletons/quadruped").wolf

return scene "Sandbox_Click_To_Move" {
  instance "boot/services" {},
  stage.escape,
  require "lib/scenery/daylight",
  object "Camera" { tag = "MainCamera", position = { 0, 14, -10 }, rotation = { 50, 0, 0 }, Camera {}, AudioListener {} },
  stage.yard(40),
  object "Navigation" { NavigationMesh {} },
  object "Wolf" {
    CharacterMover { radius = 0.5, height = 1.1, center = { 0, 0.55, 0 } },
    object "Model" { Animator { controller = "controllers/wolf" }, beasts.wolf {}, skeleton:objects() },
    object "AI" {
      AIRig {
        tree = "trees/click_to_move", memory = { walkSpeed = 1.2 },
        motor = RuntimeAvatarMotor {
          rotationSpeed = 360, closeEnoughAngle = 8, maxHeightOffset = 2.5, overrideRootRotation = true,
          forwardedParameters = {
            { parameterName = "MoveVertical", motorField = "VelocityZ", dampTime = 0.1 },
            { parameterName = "MoveHorizontal", motorField = "VelocityX", dampTime = 0.1 },
          },
        },
      },
    },
  },
  object "Marker" { MeshRenderer { mesh = S.mesh { S.box { position = { 0, 0.3, 0 }, size = { 0.3, 0.6, 0.3 }, color = P.flame } } } },
  object "Clicks" {
    AIMoveToClick { mainCamera = ref "Camera", aiRig = ref "AI", clickMarker = ref "Marker", groundMask = { "Ground" } },
  },
}
