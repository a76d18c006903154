-- The animator of every bear, given the clip of its strike. Its mind writes "IsHunting", fires "Attack" (and a boss's "Throw"), "Hit" and "Die"; its motor writes
-- "MoveVertical", and its conditions "isStunned" and "isKnocked".
local A, S = require "lib/animator", require "lib/ai/states"

local function gaits(idle)
  return A.blend("MoveVertical", {
    [-1] = "clips/bear/back", [0] = "clips/bear/" .. idle,
    [1.1] = "clips/bear/walk", [2.6] = "clips/bear/trot", [5.5] = "clips/bear/run",
  })
end

return function(attack)
  local strikes = { "Attack", "Throw", "Hit" }
  return AnimatorController {
    layers = {
      A.layer "Base" {
        A.state "Roam" { gaits "idle", S.drops(strikes) },
        A.state "Hunt" { gaits "growl", S.drops { "Hit" } },
        A.state "Attack" {
          clip = "clips/bear/" .. attack, S.holds "IsAttacking", S.drops { "Throw" },
          SendMessageOnState { onExitMessage = "OnMeleeAttackEnd" },
        },
        A.state "Throw" { clip = "clips/bear/throw", S.holds "IsAttacking", S.drops { "Attack" } },
        A.state "Hit" { clip = "clips/bear/hit", S.holds "IsHit", S.drops { "Attack", "Throw" } },
        A.state "Die" { clip = "clips/bear/die" },
        A.state "KnockedDown" { clip = "clips/bear/knock_down", S.drops(strikes) },
        A.state "GetUp" { clip = "clips/bear/get_up" },
        A.state "Stunned" { clip = "clips/bear/stunned", S.drops(strikes) },

        A.go("*", "Die", "Die", { except = "Die", blend = 0.1 }),
        A.go("*", "KnockedDown", "isKnocked", { except = { "KnockedDown", "Die" }, blend = 0.08 }),
        A.go("KnockedDown", "GetUp", "!isKnocked", { exit = 0.7 }),
        A.go("*", "Stunned", "isStunned", { except = { "KnockedDown", "GetUp", "Die", "Stunned" } }),
        A.go("Stunned", "Hunt", "!isStunned", { blend = 0.25 }),
        A.go({ "Roam", "Hunt" }, "Hit", "Hit", { blend = 0.05 }),
        A.go({ "Roam", "Hunt" }, "Attack", "Attack", { blend = 0.1 }),
        A.go({ "Roam", "Hunt" }, "Throw", "Throw", { blend = 0.12 }),
        A.go("Roam", "Hunt", "IsHunting", { blend = 0.3 }),
        A.go("Hunt", "Roam", "!IsHunting", { blend = 0.4 }),
        A.go({ "Attack", "Throw", "Hit", "GetUp" }, "Hunt", nil, { exit = 0.92 }),
      },
    },
  }
end
