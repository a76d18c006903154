-- Root motion: a walker whose animator may not move it, walkers moved by their own scripts step by step, one who
-- reaches for a lantern with the right hand, and an archer's rig that carries its unused forearm marker. The wolf's
-- animator is recorded: "Pause" steps through the last 500 frames.

local P, S, A, stage = require "lib/palette", require "lib/shapes", require "lib/animator", require "lib/sandbox/stage"
local ui = require "lib/ui"
local looks, beasts = require "lib/looks", require "lib/beasts"
local humanoid, quadruped = require "lib/skeletons/humanoid", require "lib/skeletons/quadruped"

local function walking(clip)
  return AnimatorController { layers = { A.layer "Base" { A.state "Walk" { clip } } } }
end

return scene "Sandbox_Root_Motion" {
  stage.escape,
  require "lib/scenery/daylight",
  object "Camera" { tag = "MainCamera", position = { 0, 4, -9 }, rotation = { 15, 0, 0 }, Camera {}, AudioListener {} },
  object "Lawn" { MeshRenderer { mesh = S.mesh { S.box { position = { 0, -0.5, 0 }, size = { 60, 1, 60 }, color = P.grass } } } },
  object "Held Walker" { position = { -3, 0, 0 }, DisableRootMotionTest {}, instance "sandbox/performers/explore" {} },
  object "Walker" {
    position = { -1, 0, 0 },
    RuntimeAvatarGenerator { recipe = looks.recipe { suit = "iron", without = { "helmet" }, model = object "Model" {
      Animator { controller = walking "clips/explore/walk" },
      HumanoidRootMotionTest { animator = ref ".", useIK = false },
      humanoid:objects(),
    } } },
  },
  object "Climbing Wolf" {
    position = { 1, 0, 0 },
    Animator { controller = walking "clips/wolf/walk" },
    WaterPlatformClimbTest { animator = ref "." },
    beasts.wolf {}, quadruped.wolf:objects(),
  },
  object "Reacher" {
    position = { -5, 0, 0 },
    RuntimeAvatarGenerator { recipe = looks.recipe { suit = "iron", without = { "helmet" }, model = object "Model" {
      Animator { controller = AnimatorController {
        parameters = { RightHandIKWeight = 1 }, layers = { A.layer "Base" { ikPass = true, A.state "Idle" { "clips/explore/idle" } } },
      } },
      HumanoidRootMotionTest { animator = ref ".", rightHandTarget = ref "Lantern", useIK = true },
      humanoid:objects(),
      object "Lantern" {
        position = { 0.35, 1.3, 0.4 },
        MeshRenderer { mesh = S.mesh { S.box { size = { 0.14, 0.2, 0.14 }, color = P.flame } } },
      },
    } } },
  },
  object "Archer" { position = { 3, 0, 0 }, RangerForeArmIK {}, instance "sandbox/performers/bow" {} },
  ui.canvas "Recorder" {
    ui.node "Controls" {
      ImmediateGui { buttonSprite = ui.theme.sprites.button, pressedSprite = ui.theme.sprites.primary, textColor = ui.theme.text, fontSize = 20 },
      Recorder { animator = ref "Climbing Wolf" },
    },
  },
}
