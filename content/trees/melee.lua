-- The sword-and-shield enemy.
local N, B = require "lib/ai/nodes", require "lib/ai/behaviours"
local during, once, set = N.during, N.once, N.set

-- Longer than the animator takes to enter a move.
local TRANSITION = 0.15

-- One roll for each attack that is announced decides between a block, a dodge and nothing.
local roll_defence = Repeater { N.wait_until "doBlock", set("defenceRoll", "random(0, 100)"), N.wait_until "!doBlock" }
local THREATENED = "doBlock && !isAttacking && distanceToOpponent < 3.5"

local block = once(THREATENED .. " && defenceRoll < blockChance && blockID >= 0 && stamina >= blockStaminaCost") {
  BlockAttack { BlockID = "blockID" },
  Parallel { Sequence { N.wait(TRANSITION), N.wait_until "!isBlocking" }, N.keep_facing "opponent" },
}

local dodge = once(THREATENED .. " && !isBlocking && defenceRoll > 100 - dodgeChance") {
  WeightedPick {
    weights = { 2, 1, 1 },
    Dodge { RelativeToOpponent = true, Opponent = "opponent", TransitionLength = TRANSITION },
    Dodge { Direction = 90, TransitionLength = TRANSITION },
    Dodge { Direction = -90, TransitionLength = TRANSITION },
  },
}

local fight = B.fight {
  strafes = true,
  sally_chance = 18,
  reflexes = { during "!isInCombatStance" { N.keep_facing "opponent" }, block, dodge },
  attack = Sequence {
    HitRangeCheck { DistanceToTarget = "distanceToOpponent", HitRange = "attackRange", ReturnImmediately = true },
    N.at_most(0.4, FaceTowards { target = "opponent" }),
    SwordAttack { FaceTarget = "opponent", TransitionLength = TRANSITION },
  },
  between_attacks = Priority {
    once "distanceToOpponent < 1.2" {
      N.at_most(0.6, MoveTo { target = "self + direction(opponent, self)", speed = "circleSpeed", face = "opponent" }),
    },
    N.keep_facing "opponent",
  },
  taunt = N.chance(30) { TauntOpponent { FaceTarget = "opponent", TransitionLength = TRANSITION } },
}

return B.fighter {
  sense = B.sense,
  helpers = { roll_defence, Repeater { N.animator("Boolean", "IsArmed", "isInCombatStance") } },
  branches = { during "isStunned || isKnockedDown || isHit" { N.hold }, fight, B.search() },
}
