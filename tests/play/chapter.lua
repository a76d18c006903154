-- The first chapter from launch to the chief's death, as a player would: all three classes, the lake, the horse,
-- and a save that a second run of the game continues. With fingers too, which save through the menu, and at 15 frames
-- a second.
-- run:
-- run: --touch
-- run: --fps 15
local adventurer, valley = require "support/adventurer", require "support/valley"
local interact, note = adventurer.interact, adventurer.note

local function play_the_valley()
  new_game()
  valley.to_the_camp(note)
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
  valley.barrow(note)
end

if STAGE == "barrow" then play_the_barrow() else play_the_valley() end
assert(#warnings() == 0, "the game warned: " .. table.concat(warnings(), "; "))
pin_state()
if STAGE ~= "barrow" then run_again "barrow" end
