local A, S = require "lib/animator", require "lib/ai/states"

-- The tree picks an attack by "AttackID": 0 bite, 1 tail behind, 2 and 3 tail to the right and left, 4 tail all
-- round, 5 fireball, 6 fire breath.
local ATTACKS = { "Bite", "TailRear", "TailRight", "TailLeft", "TailAround", "Fireball", "FireBreath" }
local CLIPS = { "bite", "tail_rear", "tail_right", "tail_left", "tail_around", "fireball", "fire_breath" }

local attacks = {
  ToggleParameterOnState { parameterName = "IsAttacking", onStateMachine = true },
  -- An attack cut short leaves nothing armed or burning.
  SendMessageOnState { onExitMessage = "OnMeleeAttackEnd", onStateMachine = true },
}
for i, name in ipairs(ATTACKS) do
  local flame = name == "FireBreath" and SendMessageOnState { onExitMessage = "OnFireBreathAttackEnd" } or nil
  attacks[#attacks + 1] = A.state(name) { clip = "clips/dragon/" .. CLIPS[i], flame }
  if i > 1 then attacks[#attacks + 1] = A.entry(name, "AttackID == " .. (i - 1)) end
end
attacks[#attacks + 1] = A.go("*", "Locomotion", nil, { exit = 0.95, blend = 0.3 })

return AnimatorController {
  layers = {
    A.layer "Base" {
      A.state "Locomotion" {
        A.blend("MoveInput", {
          [0] = "clips/dragon/menace", [0.3] = "clips/dragon/turn", [2] = "clips/dragon/walk", [5] = "clips/dragon/run",
        }, 0.15),
        ToggleCreatureHeadIKOnState {},
      },
      A.machine "Asleep" {
        ToggleParameterOnState { parameterName = "IsSleeping", onStateMachine = true },
        S.drops { "Attack", "Hit" },
        A.state "Sleeping" { clip = "clips/dragon/sleep" },
      },
      -- It counts as asleep until it stands ready, so that nothing is asked of it meanwhile.
      A.state "WakeUp" { clip = "clips/dragon/wake_up", S.holds "IsSleeping", S.drops { "Attack", "Hit" } },
      A.machine "Attack"(attacks),
      A.state "Hit" {
        A.blend("HitID", {
          [0] = "clips/dragon/hit_front", [1] = "clips/dragon/hit_back", [2] = "clips/dragon/hit_right", [3] = "clips/dragon/hit_left",
        }),
        S.holds "IsHit", S.drops { "Attack" },
      },
      A.state "Die" { clip = "clips/dragon/die" },

      A.go("*", "Die", "Die", { except = "Die", blend = 0.2 }),
      A.go("Locomotion", "Asleep", "Sleep", { blend = 0.8 }),
      A.go("Asleep", "WakeUp", "WakeUp", { blend = 0.5 }),
      A.go("WakeUp", "Locomotion", nil, { exit = 0.92, blend = 0.4 }),
      A.go({ "Locomotion", "Hit" }, "Attack", "Attack", { blend = 0.2 }),
      A.go("Locomotion", "Hit", "Hit", { blend = 0.1 }),
      A.go("Hit", "Locomotion", nil, { exit = 0.9, blend = 0.3 }),
    },
  },
}
