-- A companion: a swordsman of the hero's side who walks in his party while "player" is set, and otherwise keeps to
-- its post. It always trades blows with its opponent, stands still while it talks, and lies where it fell until the
-- hero's fight is over.
local N, B = require "lib/ai/nodes", require "lib/ai/behaviours"
local during, once, set = N.during, N.once, N.set

local TRANSITION = 0.15

local roll_defence = Repeater { N.wait_until "doBlock", set("defenceRoll", "random(0, 100)"), N.wait_until "!doBlock" }

local block = once "doBlock && !isAttacking && distanceToOpponent < 3.5 && defenceRoll < blockChance && blockID >= 0 && stamina >= blockStaminaCost" {
  BlockAttack { BlockID = "blockID" },
  Parallel { Sequence { N.wait(TRANSITION), N.wait_until "!isBlocking" }, N.keep_facing "opponent" },
}

-- With its opponent always busy with it, it never waits in a flanking slot.
local fight = B.fight {
  sally_chance = 0,
  reflexes = { during "!isInCombatStance" { N.keep_facing "opponent" }, block },
  attack = Sequence {
    HitRangeCheck { DistanceToTarget = "distanceToOpponent", HitRange = "attackRange", ReturnImmediately = true },
    N.at_most(0.4, FaceTowards { target = "opponent" }),
    SwordAttack { FaceTarget = "opponent", TransitionLength = TRANSITION },
  },
  between_attacks = N.keep_facing "opponent",
}

-- Turned to the hero by the conversation, it waits for the talk to end.
local talk = during "isInConversation" { N.hold }

-- Its place in the party is a point in the hero's frame: it runs to catch up and walks the last steps. Right beside him
-- it stays where it is, so that he can come up to it without its stepping round him.
local PLACE = "distance(self, playerFollowTarget)"
local ASTRAY = PLACE .. " > 1 && distanceToPlayer > 2"
local follow = during "player" {
  Priority {
    once(PLACE .. " > 4.5") { MoveTo { target = "playerFollowTarget", speed = "runSpeed", closeEnough = 1.2 } },
    once(ASTRAY) { MoveTo { target = "playerFollowTarget", speed = "walkSpeed", closeEnough = 0.4 } },
    Sequence {
      N.at_most(1, FaceTowards { target = "self + forward(player)" }),
      N.wait_until(PLACE .. " > 4.5 || " .. ASTRAY),
    },
  },
}

return B.fighter {
  sense = {
    -- It takes on only the enemies near the hero while it follows him, and those near its post otherwise.
    set("wanderAnchor", "startPosition"),
    N.if_ "player" { set("wanderAnchor", "player") },
    B.look,
    N.send "OnValidateOpponents",
  },
  helpers = { roll_defence, Repeater { N.animator("Boolean", "IsArmed", "isInCombatStance") } },
  branches = { talk, during "isStunned || isKnockedDown || isHit" { N.hold }, fight, B.search(), follow },
}
