-- A beast that hunts, alone or in a pack, and runs when it loses its nerve.
local N, B = require "lib/ai/nodes", require "lib/ai/behaviours"
local during, once, if_, set, wait, at_most = N.during, N.once, N.if_, N.set, N.wait, N.at_most

local function calm_down() return Sequence { set("goToLastKnowPosition", false), set("isInCombat", false) } end

local knocked_down = during "isKnockedDown" {
  Finally {
    cleanup = N.animator("Boolean", "KnockDown", false),
    N.animator("Boolean", "KnockDown", true),
    wait(1.6),
  },
  wait(0.8),
  Succeed {
    Sequence {
      ChooseKnockBackDestination { Opponent = "opponent", Radius = 1.2, Destination = "goal" },
      at_most(1, MoveTo { target = "goal", speed = "walkSpeed", closeEnough = 0.3, face = "opponent" }),
    },
  },
  set("isKnockedDown", false),
}

local function way_out(radius) return ChooseFleeDestination { Pursuer = "opponent", Radius = radius, Destination = "goal" } end

-- Fails when there is nowhere to run, or running has gained it nothing.
local run_away = Repeater {
  untilFailure = true,
  Selector { way_out(14), way_out(14), way_out(10), way_out(7), way_out(5) },
  at_most(2.5, MoveTo { target = "goal", speed = "runSpeed", closeEnough = 2 }),
  Check { condition = "distanceToOpponent > 3.5" },
}

-- It turns and fights until the panic is over.
local cornered = once "opponent" { set("suspendFleeing", true), N.send "OnStartPanicking" }

local flee = during "shouldFlee" {
  set("isFleeing", true),
  set("goToLastKnowPosition", false),
  at_most(8, Selector { run_away, cornered }),
  if_ "!opponent" { calm_down(), wait(4, 7) },
  set("isFleeing", false),
  set("shouldFlee", false),
}

local fight = B.fight {
  sally_chance = 40,
  attack = Sequence {
    at_most(0.5, FaceTowards { target = "opponent" }),
    N.animator("Boolean", "Pounce", "distanceToOpponent > 1.8"),
    -- It homes in while it gathers itself, and is committed once it leaps.
    Parallel {
      CreatureAttack { TransitionLength = 0.15 },
      Sequence { at_most(0.35, N.keep_facing "opponent"), N.hold },
    },
  },
  between_attacks = Priority {
    once "distanceToOpponent < 1.4" {
      at_most(0.8, MoveTo { target = "self + direction(opponent, self)", speed = "walkSpeed", face = "opponent" }),
    },
    N.keep_facing "opponent",
  },
}

local TOO_FAR = "leash > 0 && distance(self, wanderAnchor) > leash"

return B.fighter {
  sense = {
    if_(TOO_FAR .. " && !isFleeing") { set("isHomesick", true) },
    if_ "time() < provokedEnd || distance(self, wanderAnchor) < leash / 2" { set("isHomesick", false) },
    set("isAtStartPosition", "distance(self, startPosition) < 1.5"),
    Selector { once "isHomesick" { set("detectedCharacters", "none"), calm_down() }, B.look },
    -- While it heads for an opponent that it was only told of, it forgets nobody; that must end some time.
    if_ "!goToLastKnowPosition || !opponent" { set("trailEnd", "time() + 8") },
    if_ "opponent && (detectedCharacters || time() > trailEnd)" { set("goToLastKnowPosition", false) },
    N.send "OnValidateOpponents",
    if_ "suspendFleeing && !isPanicked" { N.send "OnStopPanicking", set("suspendFleeing", false) },
    N.animator("Boolean", "IsHunting", "isInCombat"),
  },
  branches = {
    during "isStunned" { N.hold },
    knocked_down,
    during "isHit" { N.hold },
    flee,
    fight,
    B.search { set("isInCombat", false) },
    during "isHomesick" { MoveTo { target = "wanderAnchor", speed = "circleSpeed" } },
  },
}
