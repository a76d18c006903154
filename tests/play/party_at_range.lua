-- An archer and a hedge-witch fight the hero and Sergeant Edric from afar: each of them picks the sergeant for its
-- target at some time, and arrows and spells land on him as on the hero, though no blade comes near either of them.
-- A seed plays it the same every time.
local party, foes = require "support/party", require "support/foes"

new_game()
keep_alive(true)
party.recruit("Edric", "Come with me", true)
walk_to(-14, -34)
wait(2)
-- The looter of the road would bring a blade to the fight.
for _, foe in ipairs(foes.all()) do
  if foe.name == "Looter" then destroy(foe.id) end
end

local SHOOTERS = { ["Bandit Archer(Clone)"] = "archer", ["Bandit Hedge-Witch(Clone)"] = "caster" }
local function shooters()
  local found = {}
  for _, foe in ipairs(foes.all()) do
    if SHOOTERS[foe.name] then found[#found + 1] = foe end
  end
  return found
end

-- The two of them come 13 metres before the hero, and he only stands and takes it.
keep_alive(false)
spawn("characters/bandit_archer", hero().x - 3, hero().z + 13)
spawn("characters/bandit_caster", hero().x + 3, hero().z + 13)
local hero_health, edric_health = hero().health, party.get("Edric").health
local targets = { archer = {}, caster = {} }
local edric_shot, last = false, edric_health
wait_until(function()
  local edric, nearest = party.get "Edric", math.huge
  for _, foe in ipairs(shooters()) do
    local chosen = targets[SHOOTERS[foe.name]]
    if foe.opponent then chosen[foe.opponent:find "Edric" and "Edric" or foe.opponent] = true end
    nearest = math.min(nearest, distance_between(foe, edric))
  end
  -- A wound taken with every shooter out of a blade's reach came by arrow or spell.
  edric_shot = edric_shot or edric.health < last and nearest > 4
  last = edric.health
  return targets.archer.Edric and targets.caster.Edric and targets.archer["Player(Clone)"] and targets.caster["Player(Clone)"]
    and hero().health < hero_health and edric_shot
end, 40, "both shooters to aim at the hero and at Edric, and their shots to land on both")
if os.getenv "SHOTS" then screenshot(os.getenv "SHOTS" .. "/companion_under_fire.png") end
print(("at %.1f s the hero has %d of %d and Edric %d of %d"):format(now(), hero().health, hero_health,
  party.get("Edric").health, edric_health))

if STAGE == "again" then
  assert(recall "hash" == tostring(state_hash()), "the same seed gave another fight")
else
  remember("hash", tostring(state_hash()))
  run_again "again"
end
