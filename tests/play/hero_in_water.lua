-- The hero wades, swims, dives, ducks under a pier, jumps off another, climbs back, and runs out of breath.
-- run: --fps 60
-- run: --fps 15
-- run: --fps 144
-- run: --fps 60 --touch
-- run: --fps 15 --touch
-- run: --fps 144 --touch
local arena = require "support/arena"
local await, between = arena.await, arena.between
local AFLOAT = -0.6 - 1.35

-- The underside of the village pier's deck is level with the top of a swimmer's head, who glides beneath it.
load_scene "Level_Rerod_Map"
wait_until(function() return hero() and hero().controllable end, 10, "the hero in the valley")
teleport(22, -48, -1.2)
face(22, 100)
await("state", "Swimming", 3)
wait(1)
local start = hero().z
move(0, 1)
wait(2)
move()
between(3.85, hero().z - start, 4.2, "the way swum in two seconds, from short of the village pier to under it")

arena.enter()
arena.stand(18, -30, 90)
assert(arena.weapon_prompts() == 2, "the weapons are offered on foot")
local holster = hero().weapon_socket
use "SheatheWeapon"
await("state", "Combat")

move(0, 1)
await("wet", true)
assert(hero().state == "Combat", "the shallows are waded")
await("state", "Swimming", 3)
assert(hero().weapon_socket == holster, "deep water puts the weapon away")
assert(arena.weapon_prompts() == 0, "a swimmer is offered weapons that stay put away")
wait(1)
between(1.9, arena.speed(hero, 5), 2.4, "the swimming speed")
move()
wait(1)
between(AFLOAT - 0.05, hero().y, AFLOAT + 0.05, "a swimmer's height")
assert(hero().can_save and not hero().underwater)

button_down "Dive"
await("underwater", true)
wait(1)
button_up "Dive"
wait(0.5)
local depth = hero().y
wait(2)
between(depth - 0.05, hero().y, depth + 0.05, "a resting diver's height")
between(0.8, hero().air, 0.9, "the air left")
button_down "SwimUp"
wait(3)
button_up "SwimUp"
assert(not hero().underwater)
between(AFLOAT - 0.11, hero().y, AFLOAT + 0.01, "the height after coming up")

face(0, -30)
move(0, 1)
await("state", "Exploration", 10)
await("wet", false)

-- A jump dive from the combat stance ends the stance, so that the weapon can be drawn again afterwards.
arena.stand(26, 20, 90)
use "SheatheWeapon"
await("state", "Combat")
move(0, 1)
wait_until(function() return hero().x > 28.7 end, 3, "the end of the pier")
use "JumpDodgeKick"
await("state", "Diving", 0.2)
move()
await("state", "Swimming")
assert(hero().weapon_socket == holster)
wait(1.5)
between(AFLOAT - 0.05, hero().y, AFLOAT + 0.05, "the height after the dive")

face(0, 20)
move(0, 1)
wait_until(function() return shows "Climb" end, 5, "the climb prompt")
move()
use "Climb"
await("body", "Climb", 0.2)
await("state", "Exploration", 3)
wait(0.5)
assert(hero().grounded and hero().x < 30 and not shows "Climb", "the hero stands on the pier")
assert(arena.weapon_prompts() == 2, "the weapons are offered again out of the water")
between(0.15, hero().y, 0.3, "the height on the pier")
use "Attack"
await("state", "Combat")

-- Falling in from any height only ducks the hero.
local health = hero().health
teleport(45, 20, 25)
await("state", "Swimming", 3)
wait(4)
assert(hero().health == health, "a fall into water is harmless")
between(AFLOAT - 0.05, hero().y, AFLOAT + 0.05, "the height after a plunge")

button_down "Dive"
await("underwater", true)
wait(1)
button_up "Dive"
wait(23)
assert(hero().health == health, "the breath lasts 25 seconds")
wait_until(function() return hero().health < health end, 3, "the drowning to begin")
await("dead", true, 40)
assert(hero().class == "Warrior", "no class takes over from a drowned one")
