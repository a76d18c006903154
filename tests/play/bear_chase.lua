-- A bear goes for the hero as soon as it sees him, mauls him through his armour and his guard, and gives up when the
-- chase grows too long: measured from the hero, or from where it started. Then it walks home, and the hero's fight
-- with it is over.
-- run:
-- run: --fps 15
local arena, beasts = require "support/arena", require "support/beasts"

--- Moves the hero 4 m further south every `every` seconds, a little faster than a bear runs, until `name` turns back.
local function flee(name, every)
  for _ = 1, 30 do
    teleport(hero().x, hero().z - 4)
    wait(every)
    local bear = beasts.named(name)
    if bear.state == "Return" then return bear end
  end
  error(name .. " never gave up")
end

arena.enter()
arena.stand(0, -4)

-- Measured from the hero: it lets him go once he is 14 m ahead of it.
beasts.stage("Bruin", 0, 8, 180, 'maxChaseDistance = 14')
local bruin = beasts.await("Bruin", function(bear) return bear.target end, 3, "the bear to see the hero")
wait_until(function() return hero().in_combat end, 1, "the hero to be in a fight")

-- It mauls him. Standing still and unguarded, every blow lands.
local health = hero().health
wait_until(function() return hero().health < health end, 10, "a blow of the bear's")
keep_alive(true)

-- The hero draws away from it, faster than it can run.
local gave_up = flee("Bruin", 0.5)
arena.between(14, distance_between(gave_up, hero()), 16.5, "how far ahead the hero was when it gave up")
assert(not gave_up.target, "it forgets the hero")
assert(not hero().in_combat, "the hero's fight ends with the chase")
local home = beasts.await("Bruin", function(bear) return bear.state ~= "Return" end, 25, "the bear to get home")
assert(beasts.from_home(home) < 2.5, ("it stopped %.1f m from home"):format(beasts.from_home(home)))
destroy(bruin.id)
wait(0.5)

-- Measured from its start: it keeps to 6 m of its den however near the hero stays.
arena.stand(0, -4)
beasts.stage("Homebody", 0, 8, 180, 'chaseLimit = "FromStart", maxChaseDistance = 6')
beasts.await("Homebody", function(bear) return bear.target end, 3, "the bear to see the hero")
local turned = beasts.await("Homebody", function(bear) return bear.state == "Return" end, 6, "the bear to turn back")
arena.between(6, turned.chased, 7, "how far it went from its den")
assert(distance_between(turned, hero()) < 8, "the hero was out of its reach anyway")
beasts.await("Homebody", function(bear) return bear.state == "Idle" or bear.state == "Wander" end, 20, "the bear to get home")

-- The same seed plays the same chases.
if STAGE == "again" then
  assert(recall "hash" == tostring(state_hash()), "the same seed gave other chases")
else
  remember("hash", tostring(state_hash()))
  run_again "again"
end
