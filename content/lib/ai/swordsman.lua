-- The animator controller of a sword-and-shield fighter, which bandits, townsfolk and companions share:
--
--   require "lib/ai/swordsman" { revives = true }   -- one who lies a while where it fell, and gets up on "Resurect"
local args = require "lib/args"
local A, S = require "lib/animator", require "lib/ai/states"

local MOVES = { "Attack", "Block", "Dodge", "Taunt" }

-- Lies still for so long, then the clip of getting up ends with OnResurected.
local function revival()
  return {
    A.state "Lying" { clip = "clips/explore/come_round" },
    A.state "Rising" { clip = "clips/explore/resurrect" },
    A.go("Die", "Lying", "Resurect", { blend = 0.3 }),
    A.go("Lying", "Rising", nil, { exit = 1, blend = 0.2 }),
    S.resume("Rising", nil, { exit = 0.95 }),
  }
end

return function(spec)
  args.check(spec, "swordsman", "revives")
  return AnimatorController {
    layers = {
      A.layer "Base" {
        S.explore(MOVES),
        A.state "Draw" { clip = "clips/sword/draw" },
        A.state "Sheathe" { clip = "clips/sword/sheathe" },
        A.state "Fight" { A.strafe("sword", { metres = true }), S.drops { "Hit", "Block", "Dodge" } },
        A.machine "Attack" {
          ChooseRandomBranchOnStateEnter { branchParameter = "AttackID", min = 0, max = 3 },
          A.state "Swing" {
            A.blend("AttackID", { [0] = "clips/bandit/attack_1", "clips/bandit/attack_2", "clips/bandit/attack_3" }),
            S.holds "IsAttacking",
            DisableSwordCollisionOnStateExit {},
          },
        },
        A.state "Block" {
          A.blend("BlockID", { [0] = "clips/bandit/block_right", "clips/bandit/block_left", "clips/bandit/block_high" }),
          S.holds "IsBlocking",
          SendMessageOnState { onExitMessage = "OnBlockingEnd" },
        },
        A.state "Dodge" {
          A.blend("DodgeAngle", {
            [-90] = "clips/sword/dodge_left", [0] = "clips/sword/dodge_forward",
            [90] = "clips/sword/dodge_right", [180] = "clips/sword/dodge_back",
          }),
          S.holds "IsDodging",
        },
        A.state "Taunt" { clip = "clips/bandit/taunt", S.holds "IsTaunting" },
        A.state "Hit" {
          A.blend("HitID", { [0] = "clips/sword/hit_front", "clips/sword/hit_right", "clips/sword/hit_left" }),
          S.holds "IsHit",
          S.drops(MOVES),
        },
        S.afflictions("clips/explore/", MOVES),

        A.go({ "Explore", "Draw", "Sheathe", "Fight", "Attack", "Taunt", "Hit" }, "Hit", "Hit", { blend = 0.05 }),
        A.go({ "Explore", "Fight" }, "Draw", "EnterCombat"),
        A.go("Fight", "Sheathe", "EnterExploration"),
        A.go({ "Fight", "Draw", "Taunt", "Block" }, "Block", "Block", { blend = 0.05 }),
        A.go({ "Fight", "Draw", "Taunt" }, "Dodge", "Dodge", { blend = 0.05 }),
        A.go({ "Fight", "Draw", "Taunt" }, "Attack", "Attack", { blend = 0.1 }),
        A.go("Fight", "Taunt", "Taunt"),
        S.resume({ "Draw", "Sheathe", "Attack", "Block", "Dodge", "Taunt", "Hit", "GetUp" }, nil, { exit = 0.9 }),
        S.resume("Stunned", "!IsStunned", { blend = 0.25 }),
        spec.revives and revival() or false,
      },
    },
  }
end
