-- A bear of the beast's lair gives up its chase of the hero at its limit and goes home. Emberback sleeps in the lair
-- until the hero comes within its reach. Then it hunts him, stamps the dust up and
-- throws fire at him from afar; when he leaves the lair it goes back to sleep, and the fight is over for him.
-- Killed, it stays dead: when its tile is built again, and saved and loaded in a new run of the game, it neither
-- stands in its lair again nor pays its experience twice.
local beasts = require "support/beasts"
local world = require "support/world"

local LAIR = { 160, 1880 }

local offset = world.offset
local function lair(east, north) return { x = LAIR[1] + east + offset().x, z = LAIR[2] + north + offset().z } end


local function fireballs() return #objects "DragonFireballStatus" end

local function play_the_lair()
  world.into_highlands()
  keep_alive(true)

  world.go(LAIR[1] - 40, LAIR[2] - 30)
  wait(1)
  assert(not beasts.named "Emberback", "it sleeps while the hero is away")

  -- A bear of the lair chases the hero out along the road, gives up 22 m behind him and goes home.
  local start = lair(20, -1)
  teleport(start.x, start.z)
  local function bear_after_hero()
    for _, bear in ipairs(creatures()) do if bear.name ~= "Emberback" and bear.target then return bear end end
  end
  wait_until(bear_after_hero, 6, "a bear to go for the hero")
  local chaser, road = bear_after_hero().id, { x = 0.61, z = -0.79 }
  local function chaser_now()
    for _, bear in ipairs(creatures()) do if bear.id == chaser then return bear end end
  end
  local gave_up
  for _ = 1, 30 do
    teleport(hero().x + 4 * road.x, hero().z + 4 * road.z)
    wait(0.5)
    if chaser_now().state == "Return" then gave_up = chaser_now() break end
  end
  assert(gave_up, "the bear never gave up")
  assert(distance_between(gave_up, hero()) > 21.5 and distance_between(gave_up, hero()) < 25, "it gave up at its limit")
  wait_until(function() return chaser_now().state ~= "Return" end, 20, "the bear to get home")
  assert(beasts.from_home(chaser_now()) < 2.5, "it is home")

  -- The bears of the lair would join in: they go first.
  local spot = lair(-2, -10)
  teleport(spot.x, spot.z)
  wait(3)
  for _, bear in ipairs(creatures()) do if bear.name ~= "Emberback" then wound(bear.id, 100000) end end
  local boss = beasts.await("Emberback", function(it) return it.target end, 5, "Emberback to wake and go for the hero")
  wait_until(function() return hero().in_combat end, 2, "the hero to be in a fight")
  assert(engagement().target == "Emberback", "the hero faces Emberback")

  -- From afar, it throws fire: the hero keeps backing off to 12 m, where it cannot reach him.
  local thrown = false
  for _ = 1, 10 do
    local it = beasts.named "Emberback"
    local dx, dz = spot.x - it.x, spot.z - it.z
    local length = math.max(0.1, math.sqrt(dx * dx + dz * dz))
    teleport(it.x + dx / length * 12, it.z + dz / length * 12)
    for _ = 1, 30 do
      wait_frames(2)
      thrown = thrown or fireballs() > 0
    end
    if thrown then break end
  end
  assert(thrown, "it threw no fire")
  boss = beasts.named "Emberback"

  -- Leaving the lair ends it all.
  local away = lair(-8, -40)
  teleport(away.x, away.z)
  wait(0.5)
  assert(not beasts.named "Emberback", "it goes back to sleep")
  assert(not hero().in_combat, "the hero's fight is over")
  assert(engagement().enemies == 0, "nobody is left registered against the hero")

  -- Coming back wakes the same beast.
  teleport(spot.x, spot.z)
  beasts.await("Emberback", function(it) return it.id == boss.id end, 2, "Emberback to wake again")

  -- Killed, it is gone for good.
  wait(1)
  wound(beasts.named("Emberback").id, 100000)
  wait_until(function() return not hero().in_combat end, 15, "the fight to end with Emberback's death")
  wait_until(function() return not beasts.named "Emberback" end, 30, "its body to go")
  -- Its tile goes when the hero is far off, and is built again when he comes back: it stays dead.
  world.go(LAIR[1], LAIR[2] - 1500)
  assert(#objects "ActivateEncounterObject" == 0, "the lair's tile is still there")
  world.go(LAIR[1] - 2, LAIR[2] - 10)
  wait(3)
  assert(#objects "ActivateEncounterObject" == 1, "the lair's tile is not back")
  assert(not beasts.named "Emberback", "Emberback stands again when its tile comes back")
  press "Quicksave"
  wait(1)
  remember("experience", tostring(hero().experience))
end

local function play_on()
  continue_game()
  wait_until(function() return hero() and hero().controllable end, 30, "the hero back in the highlands")
  keep_alive(true)
  local spot = lair(-2, -10)
  teleport(spot.x, spot.z)
  wait(3)
  assert(not beasts.named "Emberback", "Emberback stands again after the load")
  assert(tostring(hero().experience) == recall "experience", "its experience was paid twice")
end

if STAGE == "restarted" then play_on() else play_the_lair() end
if STAGE ~= "restarted" then run_again "restarted" end
