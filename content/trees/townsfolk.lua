-- A townsperson, who goes about its day and runs from danger. Whoever strikes it, and whoever an onlooker sees strike
-- a neighbour, becomes its "pursuer"; it runs until it is well away, and panics for "panickedDuration" seconds, in
-- which it takes even a neutral in view for a threat.
local N, B = require "lib/ai/nodes", require "lib/ai/behaviours"
local during, if_, set, wait, at_most = N.during, N.if_, N.set, N.wait, N.at_most

local die = during "health <= 0" {
  set("isDead", true),
  N.animator("Trigger", "Die"),
  N.send "OnDead",
  N.hold,
}

local senses = Repeater {
  if_ "health > 0" {
    Detect { sensor = "VisualSensor", variable = "detectedCharacters" },
    N.send "OnValidateOpponents",
    -- Struck: it panics, and the neighbours who see the attacker run too.
    if_ "health < lastHealth" {
      N.send "OnBeginPanicking",
      AlarmOnlookers { Attacker = "pursuer", Radius = "alarmRadius" },
    },
  },
  set("lastHealth", "health"),
  wait(0.2, 0.35),
}

local function way_out(radius) return ChooseFleeDestination { Pursuer = "pursuer", Radius = radius, Destination = "goal" } end

local run_away = Repeater {
  Selector { way_out(14), way_out(14), way_out(9), way_out(5) },
  at_most(3, MoveTo { target = "goal", speed = "runSpeed", closeEnough = 1.5 }),
}

local flee = during "pursuer" {
  set("isFleeing", true),
  N.send "OnBeginPanicking",
  Finally {
    cleanup = set("isFleeing", false),
    Parallel { run_away, Sequence { N.wait_until "distanceToPursuer > safeDistance", N.send "ClearPursuer" } },
  },
}

-- Out of reach but not yet calm: it looks about, this way and that.
local cower = during "isPanicked" {
  Repeater {
    set("goal", "self + forward(self) * random(-1, 1) + direction(self, startPosition) * random(-1, 1)"),
    at_most(0.8, FaceTowards { target = "goal" }),
    wait(0.4, 1.1),
  },
}

return BehaviourTree {
  root = Sequence {
    if_ "!wanderAnchor" { set("wanderAnchor", "startPosition") },
    set("lastHealth", "health"),
    Parallel { senses, Repeater { Priority { die, flee, cower, B.rest } } },
  },
}
