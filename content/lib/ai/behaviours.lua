-- The parts that the trees of fighters share. They read "walkSpeed", "runSpeed" and "attackRange" from memory.
local N = require "lib/ai/nodes"
local during, once, if_, set, wait, at_most = N.during, N.once, N.if_, N.set, N.wait, N.at_most

local B = {}

-- One who is already alert looks all round, and further.
B.look = Selector {
  once "isInCombat" { Detect { sensor = "AlertSensor", variable = "detectedCharacters" } },
  Detect { sensor = "VisualSensor", variable = "detectedCharacters" },
}

-- How a hostile fighter looks for opponents: as far from its post as "leash" allows, unless it was hurt of late.
B.sense = {
  set("maxFollowDistance", "leash"),
  if_ "time() < provokedEnd" { set("maxFollowDistance", 0) },
  B.look,
  N.send "OnValidateOpponents",
}

local die = during "health <= 0" {
  set("isDead", true),
  N.animator("Trigger", "Die"),
  N.send "OnDead",
  N.hold,
}

local HOME = "distance(self, startPosition)"

local patrol = Repeater {
  untilFailure = true,
  Patrol { route = "patrolPath", speed = "walkSpeed", closeEnough = 0.8 },
  wait(0.5, 2.5),
}

local wander = Repeater {
  wait(1, 5),
  ChooseWanderDestination { Radius = "wanderRadius * random(0.3, 1)", Anchor = "wanderAnchor", Destination = "goal" },
  at_most(15, MoveTo { target = "goal", speed = "walkSpeed", closeEnough = 0.8 }),
}

local trail_leader = Priority {
  once "distance(self, squadLeader) > 12" { MoveTo { target = "squadLeader", speed = "runSpeed", closeEnough = 5 } },
  once "distance(self, squadLeader) > 3.5" { MoveTo { target = "squadLeader", speed = "walkSpeed", closeEnough = 2.2 } },
  once "distance(self, squadLeader) < 1.2" {
    at_most(1.5, MoveTo { target = "self + direction(squadLeader, self)", speed = "walkSpeed" }),
  },
  N.hold,
}

local keep_post = Priority {
  once(HOME .. " > 12") { MoveTo { target = "startPosition", speed = "runSpeed", closeEnough = 5 } },
  once(HOME .. " > 1.5") { MoveTo { target = "startPosition", speed = "walkSpeed", closeEnough = 0.5 } },
  Sequence { FaceTowards { target = "self + forward(startRotation)" }, N.hold },
}

local rest = Priority {
  during "squadLeader && (canPatrol || canWander)" { trail_leader },
  during "canPatrol" { patrol },
  during "canWander" { wander },
  keep_post,
}

-- Patrols, wanders or keeps to its post, by "canPatrol" and "canWander".
B.rest = rest

-- Goes to where the opponent was last, looks about, and gives up with the steps of `give_up`.
function B.search(give_up)
  local function glance()
    local direction = "forward(self) * -0.3 + direction(self, startPosition) * random(-1, 1)"
    return Sequence { set("goal", "self + " .. direction), at_most(1, FaceTowards { target = "goal" }), wait(0.7, 1.3) }
  end
  return during "goToLastKnowPosition" {
    at_most(10, MoveTo { target = "lastKnownOpponentPosition", speed = "runSpeed", closeEnough = 2 }),
    glance(),
    glance(),
    set("goToLastKnowPosition", false),
    Sequence(give_up or {}),
  }
end

-- Keeps to a place beside the moving opponent, and gets there round the outside of the ring instead of across it.
local function keep_station(face)
  local station = "(opponent + flankOffset)"
  local away = "distance(self, " .. station .. ")"
  local round = "opponent + direction(opponent, self + direction(self, " .. station .. ") * 3) * 5.5"
  local back_off = "opponent + direction(opponent, self) * 3.4"
  return Priority {
    once "distanceToOpponent < 2.4" { at_most(1.5, MoveTo { target = back_off, speed = "runSpeed", closeEnough = 0.4, face = face }) },
    during(away .. " > 4 && distanceToOpponent < 6.5") { MoveTo { target = round, speed = "runSpeed", closeEnough = 0 } },
    once(away .. " > 3") { MoveTo { target = station, speed = "runSpeed", closeEnough = 2 } },
    once(away .. " > 1") { MoveTo { target = station, speed = "circleSpeed", closeEnough = 0.5, face = face } },
    during "flankSlot < 0" { N.doze_facing "opponent" },
    N.keep_facing "opponent",
  }
end

local function strike(style)
  return once "time() >= nextAttackTime && distanceToOpponent <= attackRange" {
    set("nextAttackTime", "time() + attackInterval * random(0.8, 1.25)"),
    style.attack,
  }
end

-- Waits its turn in a flanking slot, moving on to the next now and then, or further out when they are all taken.
local function flank(style)
  local sally = N.chance(style.sally_chance) {
    at_most(2, MoveTo { target = "opponent", speed = "runSpeed", closeEnough = "attackRange - 0.1" }),
    strike(style),
  }
  local book = Selector {
    Sequence {
      OccupyFlankingSlot { Opponent = "flankOwner", FlankingSlot = "flankSlot", RequireLineOfSight = true },
      set("flankOffset", "flankingSlotPosition - opponent"),
    },
    -- Without a slot it waits where it stands, unless that is too near: a crowd that pushed for places further in
    -- would only walk into itself.
    Sequence {
      set("flankOffset", "direction(opponent, self) * random(6.5, 10)"),
      if_ "distanceToOpponent > 6.5" { set("flankOffset", "self - opponent") },
    },
  }
  local in_place = "flankSlot >= 0 && distance(self, opponent + flankOffset) < 2"
  return Sequence {
    set("flankOwner", "opponent"),
    set("flankSlot", -1),
    Finally {
      cleanup = VacateFlankingSlot { Opponent = "flankOwner", FlankingSlot = "flankSlot" },
      during "opponent == flankOwner" {
        Repeater {
          book,
          at_most("random(2.5, 4.5)", keep_station(style.strafes and "opponent" or nil)),
          if_(in_place) { Selector { sally, style.taunt or Idle {} } },
        },
      },
    },
  }
end

-- Close combat. Whoever the opponent is busy with trades blows with it; the others surround it and dart in now and then.
-- `style` has the nodes `attack` and `taunt`, the lists `reflexes` and `between_attacks`, `sally_chance` and `strafes`.
function B.fight(style)
  local duel = during "isActiveTarget" {
    Priority {
      strike(style),
      during "distanceToOpponent > 4" { MoveTo { target = "opponent", speed = "runSpeed" } },
      during "distanceToOpponent > attackRange" { MoveTo { target = "opponentFront", speed = "runSpeed" } },
      style.between_attacks,
    },
  }
  return during "opponent" { Priority(concat(style.reflexes or {}, { duel, flank(style) })) }
end

-- A whole fighter. `sense` are the steps by which it looks for opponents, `helpers` nodes that never end and run beside
-- the rest, and `branches` what it does, most urgent first, when it is neither dead nor at rest.
function B.fighter(parts)
  local senses = Repeater {
    -- A fighter that has just been hurt follows its attacker beyond its usual bounds.
    if_ "health < lastHealth" { set("provokedEnd", "time() + 10") },
    set("lastHealth", "health"),
    if_ "health > 0" (parts.sense),
    wait(0.2, 0.35),
  }
  local actions = Repeater { Priority(concat({ die }, parts.branches, { rest })) }
  return BehaviourTree {
    root = Sequence {
      if_ "!wanderAnchor" { set("wanderAnchor", "startPosition") },
      set("leash", "maxFollowDistance"),
      Parallel(concat({ senses }, parts.helpers or {}, { actions })),
    },
  }
end

return B
