-- A crowd spreads round the hero, closes the gaps that are torn in it, and fights the same way in every run.
local arena, foes = require "support/arena", require "support/foes"

arena.enter()
keep_alive(true)
arena.stand(-5, 10)

local members = {}
for i = 0, 13 do members[i + 1] = { i == 0 and "bandit_chief" or "bandit", i % 7 * 1.2 - 4, math.floor(i / 7) * -1.5 } end
foes.squad("Horde", -5, 22, 180, members)

local sides = {}

local function assert_spread_out()
  local all, slots = foes.all(), {}
  for i, foe in ipairs(all) do
    for j = 1, i - 1 do assert(distance_between(foe, all[j]) > 0.7, "two stand on one spot") end
    if (foe.flankSlot or -1) >= 0 then
      assert(not slots[foe.flankSlot], "a flanking slot is booked twice")
      slots[foe.flankSlot] = true
    end
    sides[(foe.x > hero().x and 1 or 2) + (foe.z > hero().z and 0 or 2)] = true
  end
  assert(foes.count(function(foe) return foe.opponentAttackSlot >= 0 end) == 1, "one should hold an attack slot")
end

local function flankers() return foes.count(function(foe) return (foe.flankSlot or -1) >= 0 end) end

wait(12)
local close = 0
for _ = 1, 20 do
  assert_spread_out()
  close = close + foes.count(function(foe) return distance_between(foe, hero()) < 2.5 end) / 20
  wait(1)
end
arena.between(1, close, 4.5, "the mean number at arm's length")
assert(sides[1] and sides[2] and sides[3] and sides[4], "the hero was never surrounded")

-- Those who vanish in mid-fight, the leader and the attacker among them, leave their places to the others.
for round = 1, 3 do
  for _, foe in ipairs(foes.all()) do
    if round == 1 and foe.iSquadLeader or round == 2 and foe.opponentAttackSlot >= 0 or round == 3 and foe.flankSlot == 3 then
      destroy(foe.id)
    end
  end
  wait(2)
end
wait_until(function() return flankers() == 10 end, 20, "the ring to be full again")
assert_spread_out()
assert(foes.count(function(foe) return foe.iSquadLeader end) == 1, "nobody leads")

if STAGE == "again" then
  assert(recall "hash" == tostring(state_hash()), "the same seed gave another fight")
else
  remember("hash", tostring(state_hash()))
  pin_state()
  run_again "again"
end
