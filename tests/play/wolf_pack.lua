-- Wolves hunt together, and run together when their leader is badly hurt.
-- run:
-- run: --fps 15
local arena, foes = require "support/arena", require "support/foes"

arena.enter()
arena.stand(-10, 0)
foes.squad("Pack", -10, 14, 180, { { "wolf_leader" }, { "wolf", 3, -8 }, { "wolf", -3, -8 }, { "wolf", 0, -12 } },
  "fleeChance = 100, maxFollowDistance = 0")
local leader = foes.all()[1].id

-- Only the leader is near enough to see the hero.
foes.await_all(function(wolf) return wolf.opponent end, 1, "the pack to be called")
foes.await_all(function(wolf) return distance_between(wolf, hero()) < 7 end, 8, "the pack to close in")
for _ = 1, 4 do foes.await_blow(4) end
keep_alive(true)
assert(foes.count(function(wolf) return (wolf.flankSlot or -1) >= 0 end) > 0, "nobody flanks")

afflict(leader, "knock down", 1)
foes.await_state(leader, "KnockedDown", 0.3)
foes.await_state(leader, "Attack", 8)

assert(foes.count(function(wolf) return wolf.isFleeing end) == 0)
wound(leader, math.floor(0.6 * foes.get(leader).health))
foes.await_all(function(wolf) return wolf.isFleeing end, 4, "the pack to lose its nerve")
wait(4)
assert(foes.count(function(wolf) return distance_between(wolf, hero()) > 12 end) == #foes.all(), "they did not run")

teleport(-55, -55)
foes.await_all(function(wolf) return not wolf.isInCombat end, 30, "the pack to calm down")
wait_until(function() return not hero().in_combat end, 6, "the hunt to end")
foes.clear()

-- A wolf does not chase beyond its range.
arena.stand(0, 6)
foes.squad("Homebody", 0, 0, 0, { { "wolf" } }, "maxFollowDistance = 14")
foes.await_all(function(wolf) return wolf.opponent end, 1, "the wolf to notice")
walk_to(0, 45)
foes.await_all(function(wolf) return not wolf.isInCombat and wolf.z < 2 end, 15, "the wolf to turn back")
foes.clear()

-- Cornered, it stands and fights instead of running.
arena.stand(0, 30)
stage [[local function side(x, z) return object "Side" { position = { x, 1, z }, BoxCollider { size = { z == 0 and 9 or 24, 9, z == 0 and 24 or 9 } } } end
  return object "Pit" { position = { 0, 0, 31 }, side(-7, 0), side(7, 0), side(0, -7), side(0, 7) }]]
foes.squad("Trapped", 0, 32, 180, { { "wolf" } }, "fleeChance = 100")
wound(foes.all()[1].id, math.floor(0.6 * foes.all()[1].health))
for _ = 1, 2 do foes.await_state(foes.all()[1].id, "Attack", 20) wait(1.2) end
foes.clear()

-- A lone wolf can be killed, and leaves its fang.
arena.stand(0, 0)
foes.squad("Stray", 0, 8, 180, { { "wolf" } }, "canFlee = false")
local stray, bags = foes.all()[1].id, foes.full_bags()
foes.attack(stray, function() return foes.get(stray).health == 0 end, 20, "the wolf to fall")
foes.await_state(stray, "Die", 0.3)
assert(foes.full_bags() == bags + 1, "it left nothing")
