-- Ten minutes of a cat on the controls end with no error, and a hero who is above the ground and still answers.
-- run: --fps 60 --seed 1
-- run: --fps 15 --seed 5
-- run: --fps 30 --seed 3 --touch
-- run: --fps 144 --seed 4
local arena = require "support/arena"

local ACTIONS = {
  "Attack", "Attack", "Attack", "Block", "JumpDodgeKick", "JumpDodgeKick", "SheatheWeapon", "QuickSwapWeapons", "CycleClass",
  "Skill_0", "Skill_1", "Skill_2", "Skill_3", "QuickItem_0", "QuickItem_1", "SummonHorse", "Interact", "Interact",
  "DismountHorse", "HorseSpeedToggle", "SwimUp", "Dive", "Climb", "Class_Warrior", "Class_Ranger", "Class_Mage",
}
-- Where things happen: the beach, the end of the pier, the deck and the wall.
local PLACES = { { 24, -20 }, { 29.2, 20 }, { -30, 32 }, { 0, -13 } }

local state = SEED * 7919
local function random(low, high)
  state = state * 48271 % 2147483647
  return low + state % (high - low + 1)
end

local function poke()
  local action = ACTIONS[random(1, #ACTIONS)]
  -- On a touch screen a class is chosen from the portrait's menu.
  if TOUCH and action:find "^Class_" or not has_button(action) then return end
  button_down(action)
  wait(random(0, 3) ^ 2 * 0.06)
  button_up(action)
  wait_frames(1)
end

--- Classes only change at a standstill, and the horse is only left on land.
local function rest()
  move()
  wait(0.6)
  if hero().state == "HorseRiding" or hero().state == "Swimming" then teleport(0, 0) end
  use "CycleClass"
end

local function wander()
  if horse() and hero().state ~= "HorseRiding" and random(0, 1) == 0 then return teleport(horse().x + 1.4, horse().z) end
  if hero().state == "Exploration" or hero().state == "Combat" then teleport(table.unpack(PLACES[random(1, #PLACES)])) end
end

arena.enter()
keep_alive(true)
local seen, deadline = {}, now() + 600
while now() < deadline do
  local roll = random(1, 100)
  if roll <= 25 then move(random(-1, 1), random(-1, 1))
  elseif roll <= 33 then move()
  elseif roll <= 45 then look(random(-60, 60), random(-15, 15))
  elseif roll <= 47 then wander()
  elseif roll <= 49 then rest()
  else poke() end
  wait(random(0, 4) * 0.06)

  local body = hero()
  seen[body.state], seen[body.class] = true, true
  -- Where the weapon is, once neither a draw nor a swap is moving it; a book stays at the belt.
  local socket, armed = body.weapon_socket, body.weapon ~= "fists" and (body.arms == "" or body.arms:find "Empty")
  if armed and body.state == "Exploration" and body.body:find "Explore%.[IM]" then
    assert(socket:find "Holster", "the hero explores with the " .. body.weapon .. " in " .. socket)
  elseif armed and body.state == "Combat" and body.body:find "Combat%.Idle" then
    assert(not socket:find "Holster" or socket == "BookHolster", "the hero fights with the " .. body.weapon .. " in " .. socket)
  end
  assert(body.class == "Warrior" or not body.shield_up, "the " .. body.class .. " blocks")
  assert(not body.dead and body.y > -6.2, ("the hero is lost at %.1f, %.1f, %.1f"):format(body.x, body.y, body.z))
  assert(body.state ~= "Swimming" or body.weapon_socket:find "Holster" or body.weapon == "fists", "the hero swims armed")
  assert((body.state == "HorseRiding") == (horse() ~= nil and horse().rider_offset ~= nil), "horse and rider disagree")
  local ridden = horse() and (horse().state == "Exploration" or horse().state == "Swimming")
  assert(not ridden or horse().rider_offset < 0.05, "the rider is out of the saddle")
end
for _, name in ipairs { "Combat", "Swimming", "HorseRiding", "Ranger", "Mage" } do assert(seen[name], "never saw " .. name) end

move()
wait(3)
teleport(-10, 10)
wait(3)
assert(hero().state ~= "Swimming" and math.abs(hero().y - ground_height(hero().x, hero().z)) < 1, "the hero is on the ground")
move(0, 1)
wait(1)
assert(arena.speed(hero, 1) > 1.5, "the hero answers the controls")
