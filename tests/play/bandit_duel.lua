-- One bandit, from his first blow to the loot that he leaves.
-- run:
-- run: --fps 15
-- run: --fps 144
local arena, foes = require "support/arena", require "support/foes"

local function summon(memory)
  arena.stand(0, 0)
  foes.squad("Rogue", 0, 8, 180, { { "bandit" } }, memory)
  return foes.all()[1].id
end

local function moved_during(id, seconds)
  local before = foes.get(id)
  wait(seconds)
  return distance_between(before, foes.get(id))
end

arena.enter()

-- He draws, closes in and lands his blows.
local id = summon()
foes.await_state(id, "Draw", 1)
for _ = 1, 3 do foes.await_blow(5) end
assert(hero().in_combat and playlist() == "combat")
keep_alive(true)
foes.clear()

-- When he is not busy striking, his shield takes most of a blow.
id = summon "blockChance = 100, nextAttackTime = 1e6"
wait(3)
local unhurt = foes.get(id).health
foes.attack(id, function() return foes.get(id).health < unhurt end, 5, "a blow")
assert(foes.get(id).state:find "Block" and foes.get(id).health > unhurt - 8, "he did not block")
foes.clear()

-- Each condition takes hold, and he fights on after it.
id = summon "blockChance = 0, dodgeChance = 0"
foes.await_state(id, "Fight", 3)
wait(0.3)
afflict(id, "freeze", 1)
assert(moved_during(id, 0.9) == 0, "he moves while frozen")
wait(0.2)
afflict(id, "slow", 1)
arena.between(0.5, moved_during(id, 0.9), 2, "a slowed run")
for condition, state in pairs { stun = "Stunned", ["knock down"] = "KnockedDown" } do
  afflict(id, condition, 1.5)
  foes.await_state(id, state, 0.3)
  wait(1)
  assert(foes.get(id).state:find(state), "he shook off the " .. condition)
  foes.await_state(id, "Attack", 7)
end
for _, condition in ipairs { "burn", "poison" } do
  local health = foes.get(id).health
  afflict(id, condition, 2)
  wait(2.2)
  assert(foes.get(id).health < health, condition .. " did no harm")
end
foes.clear()

-- Bandits fall to the sword, some of them staggering, and leave their riches.
local staggered = false
for round = 1, 8 do
  local before, bags = hero(), foes.full_bags()
  id = summon "blockChance = 0, dodgeChance = 0"
  foes.attack(id, function()
    staggered = staggered or foes.get(id).state:find "Hit"
    return foes.get(id).health == 0
  end, 25, "the bandit to fall")
  foes.await_state(id, "Die", 0.3)
  wait(1)
  assert(hero().experience > before.experience, "no experience")
  assert(hero().gold > before.gold, "no gold")
  assert(foes.full_bags() == bags + 1, "no loot")
  wait_until(function() return not foes.get(id) end, 12, "the corpse to dissolve")
  if staggered then break end
end
assert(staggered, "nobody ever staggered")
wait_until(function() return not hero().in_combat end, 6, "the fight to end")
