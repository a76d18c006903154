-- A patrol sees the hero, calls its squad, loses him, searches, and goes back to its round.
-- run:
-- run: --fps 15
local arena, foes = require "support/arena", require "support/foes"

arena.enter()
keep_alive(true)
arena.stand(0, -19)

-- The arena's wall hides the hero until the leader's round takes him past its end.
stage [[return object "Round" { PatrolRoute { points = { { 0, 0, -2 }, { 0, 0, -11 }, { 10, 0, -11 }, { 10, 0, -19 } } } }]]
foes.squad("Patrol", 0, -2, 180, { { "bandit" }, { "bandit_cutthroat", 2, -2 }, { "bandit_brute", -2, -2 } },
  'canPatrol = true, patrolPath = "Round(Clone)"')
wait_until(function() return distance_between(foes.all()[1], { x = 2, z = -11 }) < 1.5 end, 15, "the leader to walk his round")
assert(foes.count(function(foe) return foe.isInCombat end) == 0, "they see through the wall")
assert(distance_between(foes.all()[1], foes.all()[2]) < 6, "the followers stay behind")

wait_until(function() return foes.count(function(foe) return foe.opponent end) > 0 end, 20, "a sighting")
wait_frames(2)
assert(foes.count(function(foe) return foe.isInCombat end) == 3, "the squad was not called")
foes.await_all(function(foe) return foe.isInCombatStance and foe.opponent and foe.z < -15.5 end, 15, "all to come round the wall")

-- Back across the wall they have to find their way round it again, to search where he was last seen.
teleport(0, -13)
foes.await_all(function(foe) return foe.goToLastKnowPosition and not foe.opponent end, 1, "a search")
teleport(-50, 50)
foes.await_all(function(foe) return distance_between(foe, { x = 0, z = -13 }) < 3.5 end, 10, "them to search there")
foes.await_all(function(foe) return not foe.isInCombat and not foe.isInCombatStance end, 15, "them to give up and sheathe")
wait_until(function() return not hero().in_combat and playlist() == "exploration" end, 8, "the combat and its music to end")
wait_until(function() return distance_between(foes.all()[1], { x = 0, z = -2 }) < 1.5 end, 40, "the round to be resumed")
foes.clear()

-- A guard gives up a hero who runs far enough, and returns to his post.
arena.stand(0, 10)
foes.squad("Guard", 0, 0, 0, { { "bandit" } }, "maxFollowDistance = 18")
wait_until(function() return foes.all()[1].opponent end, 1, "the guard to notice")
walk_to(0, 50)
local function is_home(foe) return not foe.isInCombat and distance_between(foe, { x = 0, z = 0 }) < 1 end
assert(not is_home(foes.all()[1]))
foes.await_all(is_home, 30, "the guard to go home")
