-- Aimed by the look alone, with nobody locked on, every ranged weapon hits a bandit twenty metres off.
-- run: --fps 60
-- run: --fps 60 --touch
local arena = require "support/arena"
local await = arena.await
local RANGE = 20

local function opponent()
  dismiss_partners()
  arena.stand(0, 0)
  stage(('return instance "characters/bandit" { position = { 0, 0, %g }, rotation = { 0, 180, 0 } }'):format(RANGE))
  wait_frames(1)
  spar { health = 10000, still = true }
  wait(0.3)
end

local function shoot()
  opponent()
  if hero().state ~= "Combat" then use "Attack" end
  await("state", "Combat")
  wait(0.6)
  face(0.3, RANGE)
  look(-2, math.deg(math.atan2(0.7, RANGE)) - view().pitch)
  button_down "Attack"
  wait(0.3)
  button_up "Attack"
  wait(1.5)
  return partners()[1].blows
end

arena.enter()
keep_alive(true)
for _, class in ipairs { { "Ranger", "hunting_bow", "old_musket" }, { "Mage", "apprentice_staff", "primer_of_sparks" } } do
  arena.become(class[1])
  for i = 2, 3 do
    if hero().weapon ~= class[i] then use "QuickSwapWeapons" await("weapon", class[i]) await("arms", "Empty") end
    assert(shoot() >= 1, ("the %s misses a bandit %d m off"):format(class[i], RANGE))
  end
end
