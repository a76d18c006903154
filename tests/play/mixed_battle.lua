-- The hero and his two companions against a mixed band of swordsmen, archers, riflemen, casters, wolves and bears:
-- everyone finds somebody to fight, and a seed plays the battle the same every time.
local party = require "support/party"

new_game()
keep_alive(true)
party.recruit("Edric", "Come with me", true)
party.recruit("Brenna", "Come along", true)
walk_to(-40, -10)
wait(2)

local BAND = {
  { "Bandit", 4, 5 }, { "Bandit_Brute", 1, 6 }, { "Bandit_Cutthroat", 1, 6 }, { "Bandit_Archer", 2, 14 },
  { "Bandit_Rifleman", 1, 16 }, { "Bandit_Caster", 1, 12 }, { "Bandit_Warlock", 1, 13 }, { "Wolf_Leader", 1, 7 },
  { "Wolf", 2, 7 }, { "Bear", 2, 5 },
}
local i = 0
for _, kind in ipairs(BAND) do
  for _ = 1, kind[2] do
    i = i + 1
    local angle, distance = 2.4 * i, kind[3] + 0.7 * math.sqrt(i % 7)
    spawn("Characters/" .. kind[1], hero().x + distance * math.sin(angle), hero().z + distance * math.cos(angle))
  end
end

wait_until(function()
  return party.get("Edric").isInCombat and party.get("Brenna").isInCombat
end, 10, "both companions in the fight")
wait(12)
local hurt = 0
for _, agent in ipairs(agents("health", "maxHealth")) do
  hurt = hurt + ((agent.health or 0) < (agent.maxHealth or 0) and 1 or 0)
end
assert(hurt >= 6, "only " .. hurt .. " were hurt: the battle hardly happened")

if STAGE == "again" then
  assert(recall "hash" == tostring(state_hash()), "the same seed gave another battle")
else
  remember("hash", tostring(state_hash()))
  run_again "again"
end
