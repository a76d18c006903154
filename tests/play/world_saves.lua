-- A save made on foot, in the saddle or under water comes back in a new process as it was made.
local world = require "support/world"

local NUMBERS = { x = 0.05, y = 0.15, z = 0.05, yaw = 1, health = 0, energy = 0, air = 0.02 }

if STAGE then
  main_menu()
  click "Continue"
  -- Measured before time has healed or drowned anybody.
  wait_until(function() return hero() and hero().state == recall "state" end, 5, "the restore")
  wait_frames(4)
  for name, tolerance in pairs(NUMBERS) do
    local saved = tonumber(recall(name))
    assert(math.abs(hero()[name] - saved) <= tolerance, ("%s: %s is %g, not %g"):format(STAGE, name, hero()[name], saved))
  end
  wait_for_scene()
  wait(1)
  assert(hero().controllable and hero().state == recall "state" and hero().class == recall "class")
  assert(hero_record() == recall "record", "the start kit is not handed out again")
  assert(hero_stat "AttackPower" == tonumber(recall "power"), "the tonic still works")
  assert(hero().underwater == (STAGE == "under water"))
  assert(math.abs(hero().y - tonumber(recall "y")) < 0.15 and math.abs(angle_between(hero().yaw, view().yaw)) < 1)
  assert(saves()[1].picture_bytes > 10000, "the save has its picture")
  return
end

local function save_and_come_back(stage)
  wait_until(function() return hero().can_save end, 3, "a moment to save " .. stage)
  hurt_hero(20)
  press "Quicksave"
  for name in pairs(NUMBERS) do remember(name, tostring(hero()[name])) end
  remember("state", hero().state)
  remember("class", hero().class)
  remember("record", hero_record())
  remember("power", tostring(hero_stat "AttackPower"))
  wait_frames(2)
  run_again(stage)
end

new_game()
world.clear_enemies()
learn("Defence", 1)
press "Inventory"
double_click "Slot 3"
click "Close"
assert(hero_record():find "with 1 buffs")

-- Without having moved off the spawner, where a new hero is given the kit.
use "SheatheWeapon"
wait(1.5)
save_and_come_back "on foot"

use "SheatheWeapon"
wait(1.5)
use "CycleClass"
teleport(-14, -20)
use "SummonHorse"
wait_until(function() return horse() and horse().state == "Idle" end, 15, "the horse")
-- The looter who roams this road would come back with the new process and end the ride in a fight: he falls for good.
for _, agent in ipairs(agents()) do
  if agent.name == "Looter" then wound(agent.id, 100000) end
end
wait_until(function() return not hero().in_combat end, 10, "the fight to end")
local yaw = math.rad(horse().yaw)
teleport(horse().x + 1.4 * math.cos(yaw), horse().z - 1.4 * math.sin(yaw))
wait(0.3)
use "Interact"
wait(3)
move(1, 1)
wait(2)
move()
wait(2)
assert(hero().state == "HorseRiding")
save_and_come_back "in the saddle"

use "DismountHorse"
wait(3)
use "CycleClass"
use "CycleClass"
teleport(48, -34, 0)
wait(2)
face(0, -100)
move(0, 1)
wait(1)
move()
button_down "Dive"
wait(2)
button_up "Dive"
wait(1)
assert(hero().underwater)
save_and_come_back "under water"
