-- The archer, rifleman and caster: they keep their distance and shoot, and back away or dodge from one who closes in.
local N, B = require "lib/ai/nodes", require "lib/ai/behaviours"
local during, once, set = N.during, N.once, N.set

-- Longer than the animator takes to enter a move.
local TRANSITION = 0.15

-- A dodge breaks off a shot: the arrow in hand goes back to the quiver.
local dodge = once "distanceToOpponent < tooClose && time() >= nextDodgeTime && isInCombatStance" {
  set("nextDodgeTime", "time() + dodgeCooldown * random(0.8, 1.4)"),
  RandomChanceConstraint {
    Chance = "99 - dodgeChance",
    Invert { WeightedPick {
      weights = { 2, 1, 1 },
      Dodge { RelativeToOpponent = true, Opponent = "opponent", TransitionLength = TRANSITION },
      Dodge { Direction = 90, TransitionLength = TRANSITION },
      Dodge { Direction = -90, TransitionLength = TRANSITION },
    } },
  },
}

local shoot = once "time() >= nextShotTime && distanceToOpponent <= shotRange" {
  set("nextShotTime", "time() + shotInterval * random(0.8, 1.25)"),
  N.at_most(0.6, FaceTowards { target = "opponent" }),
  RangedAttack { FaceTarget = "opponent", TransitionLength = TRANSITION },
}

local fight = during "opponent" {
  Priority {
    during "!isInCombatStance" { N.keep_facing "opponent" },
    dodge,
    during "distanceToOpponent < tooClose" {
      MoveTo { target = "opponent + direction(opponent, self) * keepDistance", speed = "runSpeed", closeEnough = 1, face = "opponent" },
    },
    during "distanceToOpponent > shotRange" {
      MoveTo { target = "opponent", speed = "runSpeed", closeEnough = "shotRange - 2" },
    },
    shoot,
    N.keep_facing "opponent",
  },
}

return B.fighter {
  sense = B.sense,
  helpers = { Repeater { N.animator("Boolean", "IsArmed", "isInCombatStance") } },
  branches = { during "isStunned || isKnockedDown || isHit" { N.hold }, fight, B.search() },
}
