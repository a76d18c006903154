-- An archer and a hedge-witch fight the hero from afar: they shoot, back away from him when he comes close, and answer
-- his shots by their kind. An archer shot while calm takes him on at once, and shot in a fight turns to look where it
-- came from as well; a caster shot while calm first goes to look. The same seed fights the same way in every run.
-- run:
-- run: --fps 15
local arena, foes = require "support/arena", require "support/foes"

arena.enter()
arena.stand(0, 0)

-- The two of them face him from 14 metres, and he only stands and takes it.
local function skirmish()
  foes.squad("Range", 0, 14, 180, { { "bandit_archer", -3, 0 }, { "bandit_caster", 3, 0 } })
  local health = hero().health
  wait(7)
  assert(hero().health < health, "no shot landed on the hero")
  for _, foe in ipairs(foes.all()) do
    assert(foe.isInCombat and distance_between(foe, hero()) > 8, foe.name .. " came close instead of shooting")
  end
  return tostring(state_hash())
end

if STAGE == "again" then
  assert(recall "hash" == skirmish(), "the same seed gave another fight")
  return
end
remember("hash", skirmish())

-- He runs at the archer: she backs off or dodges, and keeps shooting.
keep_alive(true)
local archer = foes.all()[1]
local dodged, shots = false, 0
wait_until(function()
  local now_archer = foes.get(archer.id)
  face(now_archer.x, now_archer.z)
  move(0, 1)
  dodged = dodged or now_archer.state:find "Dodge" ~= nil
  return distance_between(now_archer, archer) > 4 or dodged
end, 8, "the archer to keep her distance")
move()
foes.clear()

-- Shots in the back, as the Ranger, first while they are calm and then in the fight.
arena.become "Ranger"
local function shoot_at(id)
  local foe = foes.get(id)
  local range = distance_between(foe, hero())
  face(foe.x, foe.z)
  look(0, math.deg(math.atan(0.3 / range)) - view().pitch)
  button_down "Attack"
  wait(0.3)
  button_up "Attack"
  local health = foe.health
  wait_until(function() return foes.get(id).health < health end, 3, "the shot to land")
end

for _, kind in ipairs { "bandit_archer", "bandit_caster" } do
  arena.stand(0, 0)
  if hero().state ~= "Combat" then use "Attack" end
  arena.await("state", "Combat")
  foes.squad("Calm", 0, 16, 0, { { kind } })
  local id = foes.all()[1].id
  wait(1)
  assert(not foes.get(id).isInCombat, kind .. " saw the hero behind it")
  shoot_at(id)
  local foe = foes.get(id)
  if kind == "bandit_archer" then
    assert(foe.isInCombat and foe.opponent and foe.opponent:find "Player" and not foe.goToLastKnowPosition,
      "the calm archer did not take the hero on at once")
  else
    assert(foe.goToLastKnowPosition and not foe.opponent, "the calm caster did not go to look first")
  end

  wait_until(function() return foes.get(id).opponent end, 8, kind .. " to find the hero")
  wait(1)
  shoot_at(id)
  foe = foes.get(id)
  assert(foe.isInCombat and foe.opponent:find "Player", kind .. " lost the hero when he shot it in the fight")
  -- The caster is still on the alert from its search; the archer, who took him on at once, is alerted now.
  assert(foe.goToLastKnowPosition, kind .. " in a fight did not turn to look")
  foes.clear()
end

run_again "again"
