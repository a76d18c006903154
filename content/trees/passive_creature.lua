-- A game animal, which grazes and wanders its meadow and never fights. Whatever hunts it, whatever hurts it, and
-- anyone at all who comes too near (its "ShySensor") is its "predator"; it bolts this way and that until it is
-- "safeDistance" away and has calmed down. While something is in view but keeps its distance, it stands and watches.
local N = require "lib/ai/nodes"
local during, if_, set, wait, at_most = N.during, N.if_, N.set, N.wait, N.at_most

local die = during "health <= 0" {
  set("isDead", true),
  N.animator("Boolean", "IsGrazing", false),
  N.animator("Trigger", "Die"),
  N.send "OnDead",
  N.hold,
}

local senses = Repeater {
  if_ "health > 0" {
    Detect { sensor = "ShySensor", variable = "tooClose" },
    if_ "tooClose && !isPanicked" { N.send "OnStartPanicking" },
    Detect { sensor = "VisualSensor", variable = "detectedCharacters" },
    N.send "OnValidateOpponents",
    N.animator("Boolean", "IsAlert", "(detectedCharacters || predator) && !isFleeing"),
  },
  wait(0.2, 0.35),
}

local knocked_down = during "isKnockedDown" {
  Finally {
    cleanup = N.animator("Boolean", "KnockDown", false),
    N.animator("Boolean", "IsGrazing", false),
    N.animator("Boolean", "KnockDown", true),
    wait(1.2),
  },
  wait(0.6),
  set("isKnockedDown", false),
}

local function way_out(radius) return ChooseFleeDestination { Pursuer = "predator", Radius = radius, Destination = "goal" } end

-- Between bolts, now and then ("freezeChance", 0..1), it drops still and trusts to its coat.
local bolt = Repeater {
  Selector { way_out "dash", way_out "dash", way_out "dash * 0.6", way_out "dash * 0.3" },
  at_most("dash / runSpeed + 0.5", MoveTo { target = "goal", speed = "runSpeed", closeEnough = 1 }),
  if_ "random(0, 1) < freezeChance" { wait(0.6, 1.4) },
}

local flee = during "predator" {
  set("isFleeing", true),
  N.animator("Boolean", "IsGrazing", false),
  Finally {
    cleanup = set("isFleeing", false),
    Parallel {
      bolt,
      -- Measured afresh: "distanceToPredator" is a tick old when the predator has only just been named.
      Sequence { N.wait_until "distance(self, predator) > safeDistance && !isPanicked", set("predator", "none") },
    },
  },
}

-- Head up, still, until whatever it sees has gone or comes too near.
local watch = during "detectedCharacters" {
  N.animator("Boolean", "IsGrazing", false),
  N.hold,
}

local graze = Repeater {
  Finally {
    cleanup = N.animator("Boolean", "IsGrazing", false),
    N.animator("Boolean", "IsGrazing", true),
    wait(4, 11),
  },
  wait(0.8, 2),
  if_ "canWander" {
    ChooseWanderDestination { Radius = "wanderRadius * random(0.2, 1)", Anchor = "wanderAnchor", Destination = "goal" },
    at_most(12, MoveTo { target = "goal", speed = "walkSpeed", closeEnough = 0.8 }),
  },
}

return BehaviourTree {
  root = Sequence {
    if_ "!wanderAnchor" { set("wanderAnchor", "startPosition") },
    Parallel {
      senses,
      Repeater { Priority { die, during "isStunned" { N.hold }, knocked_down, during "isHit" { N.hold }, flee, watch, graze } },
    },
  },
}
