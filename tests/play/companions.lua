-- The village's two companions join the hero by talk and walk in his party; they take attack slots on the bandits, one
-- falls and gets up with full health just over five seconds after the fight, follows and fights again, and goes home
-- when told. A seed plays it the same every time.
local party, foes, village = require "support/party", require "support/foes", require "support/village"

new_game()
local EDRIC_POST = village.find "Edric"
keep_alive(true)

party.recruit("Edric", "Come with me", true)
party.recruit("Brenna", "Come along", false)

-- Out of the village towards the looter on the road, with one on each side of him behind.
walk_to(-14, -34)
wait(2)
for _, name in ipairs { "Edric", "Brenna" } do
  assert(party.get(name).distanceToPlayer < 4, name .. " fell behind: " .. party.get(name).distanceToPlayer)
end
assert(party.side "Edric" < -0.5 and party.side "Brenna" > 0.5, "they do not keep to his left and right")
if os.getenv "SHOTS" then screenshot(os.getenv "SHOTS" .. "/companions_follow.png") end

local function bandits()
  local found = {}
  for _, foe in ipairs(foes.all()) do
    if foe.name:find "Bandit" or foe.name == "Looter" then found[#found + 1] = foe end
  end
  return found
end

-- Two bandits come down the road. Each companion takes an attack slot on one of them, whom the hero keeps busy.
spawn("Characters/Bandit", hero().x + 3, hero().z + 9)
spawn("Characters/Bandit", hero().x - 3, hero().z + 10)
wait_until(function()
  return (party.get("Edric").opponentAttackSlot or -1) >= 0 and (party.get("Brenna").opponentAttackSlot or -1) >= 0
end, 10, "both companions to take an attack slot")
assert(party.get("Edric").isActiveTarget and party.get("Brenna").isActiveTarget)
wait_until(function()
  for _, bandit in ipairs(bandits()) do if bandit.health < 90 then return true end end
end, 15, "a companion's blow")

-- Edric, worn down, falls to a bandit's blow.
wound(party.get("Edric").id, party.get("Edric").health - 8)
wait_until(function() return party.get("Edric").health == 0 end, 30, "Edric to fall")
wait_until(function() return party.get("Edric").state == "Base.Die" end, 1, "Edric's fall")
assert(party.follows "Edric", "the fallen left the party")

-- The hero and Brenna finish the fight.
for _, bandit in ipairs(bandits()) do
  foes.attack(bandit.id, function() local left = foes.get(bandit.id) return not left or left.health <= 0 end, 60, "the bandit's end")
end
wait_until(function() return not hero().in_combat end, 20, "the fight to end")
local over = now()
wait(1)
assert(party.get("Edric").health == 0, "Edric got up at once")
if os.getenv "SHOTS" then
  local fallen = party.get "Edric"
  photo_camera({ fallen.x + 2.5, fallen.y + 1.8, fallen.z - 2.5 }, { fallen.x, fallen.y + 0.2, fallen.z })
  wait_frames(1)
  screenshot(os.getenv "SHOTS" .. "/companion_down.png")
  photo_camera()
end

wait_until(function() return party.get("Edric").health > 0 end, 8, "Edric to get up")
local risen = now() - over
assert(risen > 5 and risen < 5.6, "Edric got up after " .. risen .. " s")
assert(party.get("Edric").health == party.get("Edric").maxHealth, "Edric rose wounded")

-- He follows the hero on, and fights the next bandit with him.
walk_to(-8, -16)
wait(2)
assert(party.get("Edric").distanceToPlayer < 4, "Edric does not follow after rising")
spawn("Characters/Bandit", hero().x + 2, hero().z + 8)
wait_until(function() return (party.get("Edric").opponentAttackSlot or -1) >= 0 end, 10, "Edric to take a slot again")
local last = bandits()[1]
wait_until(function() return foes.get(last.id).health < 90 end, 15, "a blow by the companions")
foes.attack(last.id, function() local left = foes.get(last.id) return not left or left.health <= 0 end, 60, "the last bandit's end")
wait_until(function() return not hero().in_combat end, 20, "the fight to end")
wait(2)

-- Sent home, away from the loot bags that would take the interact key, he walks back to his post by the well, and
-- Brenna stays.
walk_to(-2, -12)
wait(3)
party.talk "Edric"
village.answer("Go home", true)
village.finish()
assert(not party.follows "Edric" and party.follows "Brenna")
local function from_post() local edric = party.get "Edric" return distance_between(edric, EDRIC_POST) end
local start = from_post()
walk_to(-4, -6)
wait(6)
assert(from_post() < start - 8, "Edric does not go home")
assert(party.get("Brenna").distanceToPlayer < 5, "Brenna stayed behind too")

if STAGE == "again" then
  assert(recall "hash" == tostring(state_hash()), "the same seed gave another adventure")
else
  remember("hash", tostring(state_hash()))
  run_again "again"
end
