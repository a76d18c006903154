-- A save that cannot be written tells the player so, on the HUD or in a message box, and the save menu lists only
-- what is on the disk. A damaged profile description hides none of its saves.
local world = require "support/world"

local function profile_folder()
  for _, path in ipairs(data_files()) do
    local folder = path:match "^(Saves/%x+)/CharacterProfile.xml$"
    if folder then return folder end
  end
end

if STAGE then
  main_menu()
  assert(can_click "Continue" and #saves() == 1, "the profile and its save are found again")
  click "Continue"
  wait_for_scene()
  assert(hero().controllable)
  local profiles = 0
  for _, path in ipairs(data_files()) do
    if path:find "CharacterProfile.xml$" then profiles = profiles + 1 end
  end
  assert(profiles == 1, "and no second profile is made beside it")
  return
end

new_game()
world.clear_enemies()
press "Quicksave"
wait_frames(2)
assert(#saves() == 1)
-- A damaged description hides nothing: the next run recovers the profile.
write_data_file(profile_folder() .. "/CharacterProfile.xml", "<CharacterProfile><Title>")
run_again "the profile damaged"

-- The profile's folder becomes a file, as on a disk that a repair tool has been at: nothing can be written in it.
write_data_file(profile_folder(), "")
expect_error "Not a directory"
expect_error "Could not serialize SaveState at path: "
expect_error "Could not save the game as \"Quicksave\": the file could not be written"
press "Quicksave"
assert(shows "The game could not be saved!", "the HUD tells of a failed quick save")

world.pause()
click "Save Game"
assert(not shows "Quicksave - ", "the save that is gone from the disk is not listed")
click "New Save"
click "Save"
click "Save Name"
type_text "Lost"
wait_frames(2)
expect_error "Could not save the game as \"Lost\""
click "Accept"
assert(shows "The game could not be saved!", "the save menu tells of a failed save")
click "OK"
assert(not shows "Lost - " and #saves() == 0)
