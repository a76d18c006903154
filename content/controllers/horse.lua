local A, S = require "lib/animator", require "lib/player/states"

local function clip(name) return "clips/horse/" .. name end

local function steered(gait)
  return A.blend("Horse_MoveHorizontal", { [-1] = clip(gait .. "_left"), [0] = clip(gait), [1] = clip(gait .. "_right") })
end

local function turning(prefix)
  return A.blend("Horse_MoveHorizontal", { [-0.2] = clip(prefix .. "_left"), [0.2] = clip(prefix .. "_right") })
end

local FORWARD, BACKWARD = "Horse_ShouldMoveForward", "Horse_ShouldMoveBackward"
local TURNING, STILL = "!Horse_ShouldMove, Horse_ShouldTurn", "!Horse_ShouldMove, !Horse_ShouldTurn"

local idle = A.machine "Idle" {
  S.machine.holds "Horse_IsIdle", S.machine.sends "OnHorseStopped", S.machine.sends "OnHorseStopMoveSound",
  IdleMontage { variationParamName = "Horse_IdleBlend", variations = { 12, 6, 3 } },
  A.state "Rest" { clip = clip "idle" },
  A.state "Graze" { clip = clip "idle_graze" },
  A.state "Neigh" { clip = clip "idle_neigh" },
  A.go("*", "Rest", "Horse_IdleBlend == 0", { blend = 0.4 }),
  A.go("Rest", "Graze", "Horse_IdleBlend == 1", { blend = 0.4 }),
  A.go("Rest", "Neigh", "Horse_IdleBlend == 2", { blend = 0.4 }),
}

local land = A.machine "Land" {
  idle,
  A.state "Forward" {
    -- Only a rider writes the pace, so at exactly 0 the horse is coming by itself, and trots.
    A.blend("Horse_MoveVertical", {
      [-0.01] = steered "walk", [0] = steered "trot", [0.01] = steered "walk",
      [1] = steered "walk", [2] = steered "trot", [3] = steered "gallop",
    }),
    S.state.sends "OnHorsePlayMoveSound",
    SetBooleanOnStateUpdate { parameterName = "Horse_ForceEndGallop", value = false, setValueEveryFrame = true },
  },
  A.state "Back" { steered "back", S.state.sends "OnHorsePlayMoveSound" },
  A.state "Turn" { turning "turn", S.state.sends "OnHorsePlayMoveSound" },
  A.state "Jump" {
    A.blend("Horse_MoveVertical", { [0] = clip "jump", clip "jump_walk", clip "jump_trot", clip "jump_gallop" }),
    S.state.holds "Horse_IsJumping",
  },
  A.entry("Forward", FORWARD),

  A.go("*", "Jump", "Horse_Jump", { except = "Jump", blend = 0.1 }),
  A.go("Jump", "Forward", nil, { exit = 0.76, blend = 0.16 }),
  A.go("*", "Forward", FORWARD, { except = "Jump", blend = 0.25 }),
  A.go("*", "Back", BACKWARD, { except = "Jump", blend = 0.4 }),
  A.go("*", "Turn", TURNING, { except = "Jump", blend = 0.3 }),
  A.go("*", "Idle", STILL, { except = "Jump", blend = 0.45 }),
}

local swim = A.machine "Swim" {
  S.machine.sends("OnStartSwimming", "OnStopSwimming"), S.machine.sends(nil, "OnHorseStopMoveSound"),
  S.state.sends "OnHorsePlaySwimSound",
  A.state "Float" { clip = clip "swim_idle", S.state.holds "Horse_IsIdle" },
  A.state "Forward" { steered "swim" },
  A.state "Turn" { turning "swim_turn" },
  A.entry("Forward", FORWARD),
  A.go("*", "Forward", FORWARD, { blend = 0.4 }),
  A.go("*", "Turn", "!Horse_ShouldMoveForward, Horse_ShouldTurn", { blend = 0.4 }),
  A.go("*", "Float", "!Horse_ShouldMoveForward, !Horse_ShouldTurn", { blend = 0.5 }),
}

return AnimatorController {
  layers = {
    A.layer "Base" {
      land, swim,
      A.go("Land", "Swim", "Horse_EnterSwimming", { blend = 0.3 }),
      A.go("Swim", "Land", "Horse_EnterExploration", { blend = 0.3 }),
    },
  },
}
