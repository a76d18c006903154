-- The dragon. It sleeps until something wakes it, then fights from where it stands, turning on the spot: it bites what
-- is before it, lashes its tail at what is beside or behind it, and now and then, as its clock or its wounds say,
-- throws fire, breathes it or spins with its tail out. When it is hurt enough it turns on another of its foes.
-- Once it has lost them all it searches, goes home and lies down again.
local N, B = require "lib/ai/nodes", require "lib/ai/behaviours"
local during, once, if_, set, wait, at_most = N.during, N.once, N.if_, N.set, N.wait, N.at_most

local HOME = "distance(self, startPosition)"

local function ranged(class, fields)
  return _ENV[class](with({ MinHitRange = "tailMin", MaxHitRange = "tailMax", TransitionLength = 0.3 }, fields))
end

local function rest_after(attack)
  return Sequence { attack, set("nextAttackTime", "time() + attackInterval * random(0.8, 1.4)") }
end

-- Each mark of health that it falls below brings a special attack, and so does its clock.
local special = once "time() >= nextSpecialAttackTime || healthPercentage <= nextSpecialAttackHealth" {
  if_ "healthPercentage <= nextSpecialAttackHealth" {
    set("nextSpecialAttackHealth", "nextSpecialAttackHealth - specialAttackHealthFreq"),
  },
  set("nextSpecialAttackTime", "time() + 20 + random(0, 60)"),
  Selector {
    -- Far off, there is only the fireball.
    once "distanceToOpponent > tailMax + 6" {
      at_most(2, FaceTowards { target = "opponent" }),
      DragonFireballAttack { AnimationID = 5, TransitionLength = 0.4 },
    },
    -- Near, it takes its fire, its spin and its fireball in turn.
    once "nextSpecial == 0" {
      set("nextSpecial", 1),
      at_most(2, FaceTowards { target = "opponent" }),
      DragonFireBreathAttack { AnimationID = 6, TransitionLength = 0.4 },
    },
    once "nextSpecial == 1" { set("nextSpecial", 2), DragonCircularTailAttack { AnimationID = 4, TransitionLength = 0.4 } },
    Sequence {
      set("nextSpecial", 0),
      at_most(2, FaceTowards { target = "opponent" }),
      DragonFireballAttack { AnimationID = 5, TransitionLength = 0.4 },
    },
  },
}

-- The chance may fall on the foe it has already; it casts it up to three times for another.
local function another_foe() return Sequence { DragonChangeTarget {}, Check { condition = "opponent != formerOpponent" } } end
local change_target = once "healthPercentage <= nextTargetChangeHealth" {
  set("nextTargetChangeHealth", "nextTargetChangeHealth - changeTargetHealthFreq"),
  set("formerOpponent", "opponent"),
  Succeed { Selector { another_foe(), another_foe(), another_foe() } },
}

local strike = once "time() >= nextAttackTime" {
  Selector {
    rest_after(DragonBiteAttack { AnimationID = 0, MinHitRange = "biteMin", MaxHitRange = "biteMax", TransitionLength = 0.3 }),
    rest_after(ranged("DragonRearTailAttack", { AnimationID = 1 })),
    rest_after(ranged("DragonTailAttack", { RightSideAnimationID = 2, LeftSideAnimationID = 3 })),
    Fail {},
  },
}

-- Too close to bite, it steps aside; too far, it closes in, but never far from home.
local close_in = Priority {
  once "distanceToOpponent < tailMin" {
    DragonChoosePositionForTailAttack { Destination = "goal", MinHitRange = "tailMin" },
    at_most(2.5, MoveTo { target = "goal", speed = "walkSpeed", closeEnough = 0.8, face = "opponent" }),
  },
  once "distanceToOpponent > biteMax" {
    DragonChoosePositionForBiteAttack {
      Destination = "goal", MinHitRange = "biteMin", MaxHitRange = "biteMax", WanderAnchor = "wanderAnchor",
      WanderRange = "wanderRange", CanMoveBackwards = false,
    },
    at_most(3, MoveTo { target = "goal", speed = "walkSpeed", closeEnough = 1.5, face = "opponent" }),
  },
  at_most(1.2, FaceTowards { target = "opponent" }),
}

local fight = during "opponent" {
  Priority { change_target, special, strike, close_in },
}

local go_home = once(HOME .. " > 3") {
  at_most(20, MoveTo { target = "startPosition", speed = "walkSpeed", closeEnough = 2 }),
}

local rest = Priority {
  go_home,
  once "canSleep && !isSleeping" {
    at_most(3, FaceTowards { target = "self + forward(startRotation)" }),
    wait(2, 4),
    N.animator("Trigger", "Sleep"),
    wait(1),
  },
  N.hold,
}

return B.fighter {
  sense = {
    B.look,
    if_ "opponent && detectedCharacters" { set("goToLastKnowPosition", false) },
    N.send "OnValidateOpponents",
  },
  branches = {
    during "isSleeping" { N.hold },
    fight,
    during "goToLastKnowPosition" {
      at_most(10, MoveTo { target = "lastKnownOpponentPosition", speed = "walkSpeed", closeEnough = 4 }),
      wait(2, 3),
      set("goToLastKnowPosition", false),
    },
    during "isInCombat && !opponent" { set("isInCombat", false) },
    rest,
  },
}
