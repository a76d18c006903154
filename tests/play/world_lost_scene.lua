-- A save whose scene is no longer in the game is not loaded: the player is told, and Continue goes on with the newest
-- save that does load.
local world = require "support/world"

local function find_save(title)
  for _, save in ipairs(saves()) do
    if save.title == title then return save end
  end
end

if STAGE == "one lost" then
  main_menu()
  assert(find_save("Quicksave").scene == "Level_Sunken" and find_save("Autosave").scene == "Level_Rerod_Map")
  expect_error "its scene \"Level_Sunken\" is not in the game"
  click "Load Game"
  world.select_save "Quicksave"
  double_click "Load"
  assert(shows "This save game could not be loaded!" and not is_loading(), "the player hears of it at once")
  click "OK"
  click "Close"
  click "Continue"
  assert(is_loading(), "the older save is loaded instead")
  wait_for_scene()
  assert(scene() == "Level_Rerod_Map" and hero().controllable)
  move_save(find_save("Autosave").id, "Level_Sunken")
  run_again "all lost"
  return
end

if STAGE == "all lost" then
  main_menu()
  expect_error "its scene \"Level_Sunken\" is not in the game"
  click "Continue"
  assert(shows "This save game could not be loaded!" and not is_loading() and scene() == "Main_Menu")
  click "OK"
  new_game()
  return
end

new_game()
world.clear_enemies()
autosave()
wait_frames(2)
press "Quicksave"
wait_frames(2)
move_save(find_save("Quicksave").id, "Level_Sunken")
run_again "one lost"
