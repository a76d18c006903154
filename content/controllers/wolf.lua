local A, S = require "lib/animator", require "lib/ai/states"

local function gaits(idle)
  return A.blend("MoveVertical", {
    [-1] = "clips/wolf/back", [0] = "clips/wolf/" .. idle,
    [1.2] = "clips/wolf/walk", [3] = "clips/wolf/trot", [6.5] = "clips/wolf/run",
  })
end

return AnimatorController {
  layers = {
    A.layer "Base" {
      A.state "Roam" { gaits "idle", S.drops { "Attack", "Hit" } },
      A.state "Hunt" { gaits "growl", S.drops { "Hit" }, ToggleCreatureHeadIKOnState {} },
      A.state "Attack" {
        A.blend("Pounce", { [0] = "clips/wolf/bite", "clips/wolf/pounce" }),
        S.holds "IsAttacking",
        SendMessageOnState { onExitMessage = "OnMeleeAttackEnd" },
      },
      A.state "Hit" { clip = "clips/wolf/hit", S.holds "IsHit", S.drops { "Attack" } },
      S.afflictions("clips/wolf/", { "Attack" }),

      A.go({ "Roam", "Hunt", "Attack", "Hit" }, "Hit", "Hit", { blend = 0.05 }),
      A.go({ "Roam", "Hunt" }, "Attack", "Attack", { blend = 0.08 }),
      A.go("Roam", "Hunt", "IsHunting, !ShouldFlee", { blend = 0.25 }),
      A.go("Hunt", "Roam", "!IsHunting", { blend = 0.4 }),
      A.go("Hunt", "Roam", "ShouldFlee"),
      A.go({ "Attack", "Hit", "GetUp" }, "Hunt", nil, { exit = 0.9 }),
      A.go("Stunned", "Hunt", "!IsStunned", { blend = 0.25 }),
    },
  },
}
