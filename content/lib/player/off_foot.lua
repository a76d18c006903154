-- The states of a hero in the water and on horseback, which all classes share. They lead back to the machine "Land".
-- `allowsSaving` is the behaviour for the states that a loaded game can resume.
local A, S = require "lib/animator", require "lib/player/states"

local function swim(allowsSaving)
  local afloat = { "Tread", "Stroke" }
  return A.machine "Swim" {
    S.machine.sends "OnStartSwimming",
    S.machine.sends("OnPlayerSwimStart", "OnPlayerSwimEnd"),
    A.state "Tread" { clip = "clips/swim/tread", allowsSaving },
    A.state "Stroke" { clip = "clips/swim/stroke", allowsSaving },
    A.state "Dive" { clip = "clips/swim/dive", S.state.holds "Swim_IsDiving" },
    A.state "Rise" { clip = "clips/swim/rise", S.state.holds "Swim_IsSwimmingUp" },
    A.state "Climb" { clip = "clips/swim/climb", S.state.holds "Swim_IsClimbing" },
    A.entry("Stroke", "InputMagnitude > 0.2"),

    A.go("*", "Ashore", "EnterExploration", { except = "Climb", blend = 0.25 }),
    A.go(afloat, "Climb", "Swim_GrabEdge", { blend = 0.12 }),
    A.go(afloat, "Dive", "Swim_Dive", { blend = 0.3 }),
    A.go(afloat, "Rise", "Swim_SwimUp", { blend = 0.3 }),
    A.go("Tread", "Stroke", "InputMagnitude > 0.2", { blend = 0.3 }),
    A.go("Stroke", "Tread", "InputMagnitude <= 0.2", { blend = 0.4 }),
    A.go("Dive", "Tread", "!Swim_Dive", { blend = 0.3 }),
    A.go("Rise", "Tread", "!Swim_SwimUp", { blend = 0.3 }),
    A.go("Climb", "Ashore", "EnterExploration", { exit = 1 }),
    A.go("Climb", "Tread", nil, { exit = 1 }),
  }
end

local function seated(allowsSaving)
  local function ride(name) return "clips/ride/" .. name end
  local upright = { "Idle", "Forward", "Back", "Turn" }
  return A.machine "Seated" {
    ToggleRootMotionOnState { onStateMachine = true },
    A.state "Idle" { clip = ride "idle", allowsSaving },
    A.state "Forward" { A.blend("Horse_MoveVertical", { ride "walk", ride "trot", ride "gallop" }), allowsSaving },
    A.state "Back" { clip = ride "back", allowsSaving },
    A.state "Turn" { A.blend("Horse_MoveHorizontal", { [-0.2] = ride "turn_left", [0.2] = ride "turn_right" }), allowsSaving },
    A.state "Jump" { clip = ride "jump" },
    A.state "Swim" { clip = ride "swim", S.state.holds "Horse_IsSwimming", allowsSaving },

    A.go("*", "Swim", "Horse_EnterSwimming", { except = "Swim", blend = 0.3 }),
    A.go("Swim", "Idle", "Horse_EnterExploration", { blend = 0.3 }),
    A.go(upright, "Jump", "Horse_IsJumping", { blend = 0.1 }),
    A.go("Jump", "Forward", "!Horse_IsJumping", { blend = 0.2 }),
    A.go(upright, "Forward", "Horse_ShouldMoveForward", { blend = 0.25 }),
    A.go(upright, "Back", "Horse_ShouldMoveBackward", { blend = 0.25 }),
    A.go(upright, "Turn", "!Horse_ShouldMove, Horse_ShouldTurn", { blend = 0.25 }),
    A.go(upright, "Idle", "!Horse_ShouldMove, !Horse_ShouldTurn", { blend = 0.4 }),
  }
end

local function ride(allowsSaving)
  return A.machine "Ride" {
    A.state "Mount" { A.blend("Horse_MountingSide", { [0] = "clips/ride/mount_left", [1] = "clips/ride/mount_right" }) },
    seated(allowsSaving),
    A.state "Dismount" { clip = "clips/ride/dismount" },
    A.go("Mount", "Seated", nil, { exit = 1 }),
    A.go("Seated", "Dismount", "EnterExploration", { blend = 0.08 }),
    A.go("Dismount", "Land", nil, { exit = 1 }),
  }
end

return function(allowsSaving)
  return {
    swim(allowsSaving),
    -- Only this way out of the water ends the swim: a drowned hero must not get capsule and visibility back.
    A.state "Ashore" {
      A.blend("InputMagnitude", { [0] = "clips/explore/idle", [0.2] = "clips/explore/walk" }),
      S.state.sends "OnStopSwimming",
    },
    A.state "Plunge" { clip = "clips/swim/jump_dive" },
    ride(allowsSaving),
    A.go("Ashore", "Land", nil, { exit = 0.05, blend = 0.2 }),
    A.go("Plunge", "Swim", nil, { exit = 0.97, blend = 0.3 }),
  }
end
