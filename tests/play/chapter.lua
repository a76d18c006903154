-- The first chapter from launch to the chief's death, as a player would: all three classes, the lake, the horse,
-- and a save that a second run of the game continues. With fingers too, which save through the menu, and at 15 frames
-- a second.
-- run:
-- run: --touch
-- run: --fps 15
local adventurer, valley = require "support/adventurer", require "support/valley"
local go, interact, loot = adventurer.go, adventurer.interact, adventurer.loot

local function at(x, z) return { x = x, z = z } end
local note = adventurer.note

local function play_the_valley()
  new_game()
  valley.raise_the_sunken_chest()

  go(at(-17, -14))
  adventurer.clear(at(-12, -8), 10)
  note "the first bandit is down"
  assert(adventurer.potions == 0 and hero().class == "Warrior", "the first fight needs no potion")

  go(at(-17, 0))
  adventurer.rest()
  valley.ride_north(18)

  adventurer.become "Ranger"
  adventurer.clear(at(20, 48), 22)
  note "the patrol is down"
  adventurer.rest()

  adventurer.become "Warrior"
  go(at(28, 66))
  adventurer.clear(at(36, 82), 18)
  note "the camp is cleared"
  loot "Camp Chest"

  interact("Portal", "Barrow Portal", 1.6)
  wait_for_scene()
  wait_until(function() return scene() == "Level_Barrow" and hero() and hero().can_save and hero().controllable end, 10, "the barrow")
  valley.save "Barrow"
  wait(1)
  remember("experience", tostring(hero().experience))
end

local function play_the_barrow()
  continue_game()
  assert(scene() == "Level_Barrow" and tostring(hero().experience) == recall "experience", "the game goes on where it was saved")

  adventurer.become "Mage"
  adventurer.clear(at(36, -54), 6)
  note "the guard room is cleared"
  adventurer.rest()

  adventurer.become "Warrior"
  adventurer.clear(at(26, -34), 11)
  loot "Store Chest"

  interact("DungeonDoor", "Chief's Door", 1.8)
  wait(1.5)
  assert(find_path(28, -12).incomplete, "the chief's door is locked")
  interact("PickupLoot", "Iron Key", 1.1)
  note "the key is found"
  interact("DungeonDoor", "Chief's Door", 1.8)
  wait(1.5)

  adventurer.clear(at(28, -10), 11)
  note "the chief is down"
  assert(not adventurer.is_alive "Chief")
  loot "Chief's Chest"
  assert(hero().level == 4, "the chapter ends at level 4, not " .. hero().level)
end

if STAGE == "barrow" then play_the_barrow() else play_the_valley() end
assert(#warnings() == 0, "the game warned: " .. table.concat(warnings(), "; "))
pin_state()
if STAGE ~= "barrow" then run_again "barrow" end
