-- Each class strikes with each of its weapons; the Warrior blocks and parries; the next class takes over on a death.
-- run: --fps 60
-- run: --fps 15
-- run: --fps 144
-- run: --fps 60 --touch
-- run: --fps 15 --touch
-- run: --fps 144 --touch
local arena = require "support/arena"
local await = arena.await

--- A bandit who cannot be killed, so far ahead of a hero who stands at the origin.
local function opponent(metres, still)
  dismiss_partners()
  arena.stand(0, 0)
  stage(('return instance "characters/bandit" { position = { 0, 0, %g }, rotation = { 0, 180, 0 } }'):format(metres))
  wait_frames(1)
  spar { health = 10000, still = still }
  wait(0.3)
end

local function blows() return partners()[1].blows end

local function draw()
  if hero().state ~= "Combat" then use "Attack" end
  await("state", "Combat")
  wait(0.6)
end

local function swap(weapon)
  use "QuickSwapWeapons"
  await("weapon", weapon)
  await("arms", "Empty")
end

--- Presses as fast as a player would, and expects each stroke of the chain to land.
local function chain(machine, strokes)
  opponent(1.3, true)
  draw()
  for i, stroke in ipairs(strokes) do
    use "Attack"
    await("body", machine .. "." .. stroke, i == 1 and 0.1 or 1)
  end
  await("body", "Stand")
  assert(blows() >= #strokes, ("%d of %d strokes of the %s landed"):format(blows(), #strokes, hero().weapon))
end

local function block()
  button_down "Block"
  wait(0.6)
  local raised = hero().shield_up
  button_up "Block"
  wait(0.5)
  assert(not hero().shield_up and blows() == 0, "letting go of a block does not strike")
  return raised
end

--- Holds the attack for so long, and gives the hits on a bandit under the reticle.
local function shoot(seconds)
  opponent(9, true)
  draw()
  face(0.3, 9)
  look(-2, math.deg(math.atan2(0.7, 9)) - view().pitch)
  button_down "Attack"
  wait(seconds)
  local whileHeld = blows()
  button_up "Attack"
  wait(1.5)
  return blows(), whileHeld
end

arena.enter()
keep_alive(true)
local THREE, TWO = { "First", "Second", "Third" }, { "First", "Second" }

chain("Swing", THREE)
opponent(1.3, true)
assert(block(), "sword and shield block")

opponent(2.5)
button_down "Block"
await("body", "Parry", 10)
await("body", "Stand")
button_up "Block"
opponent(1.3, true)

swap "iron_greatsword"
assert(hero().weapon_socket == "RightHandSocket" and not block(), "a two-handed sword leaves no hand to block")
chain("Swing", THREE)
wield "twin_cutlasses"
opponent(1.3, true)
assert(not block(), "twin swords leave no hand for a shield")
chain("Swing", THREE)
wield "fists"
chain("Punch", TWO)

arena.become "Ranger"
assert(hero().state == "Combat" and hero().weapon_socket == "BowSocket", "the next class steps in with its weapon drawn")
for _, weapon in ipairs { "hunting_bow", "old_musket" } do
  if hero().weapon ~= weapon then swap(weapon) end
  local hits, whileHeld = shoot(1.5)
  assert(hits == 1 and whileHeld == 0, "the " .. weapon .. " shoots once, on release")
  assert(shoot(0) == 1, "a tap shoots the " .. weapon .. " too")
end
wield "fists"
chain("Punch", TWO)

arena.become "Mage"
for _, weapon in ipairs { "apprentice_staff", "primer_of_sparks" } do
  if hero().weapon ~= weapon then swap(weapon) end
  assert(shoot(2.5) >= 3, "the " .. weapon .. " casts for as long as the button is held")
  assert(shoot(0) == 1, "a tap casts the " .. weapon .. " once")
end

keep_alive(false)
for _, heir in ipairs { "Warrior", "Ranger" } do
  move(1, 0)
  wait(0.3)
  hurt_hero(10000)
  assert(hero().class == heir and hero().controllable and hero().state == "Combat", heir .. " takes over")
  wait(0.4)
  assert(arena.speed(hero, 0.3) > 3, "and runs on")
end
hurt_hero(10000)
assert(hero().dead and not hero().controllable)
await("body", "Die")
