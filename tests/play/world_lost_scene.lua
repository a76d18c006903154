-- A save whose scene is no longer in the game ends where every failed change of scene does: in the main menu, and
-- the game goes on from there.
local world = require "support/world"

if STAGE then
  main_menu()
  assert(saves()[1].scene == "Level_Sunken")
  click "Continue"
  assert(is_loading(), "the save is loaded")
  wait_for_scene()
  assert(scene() == "Main_Menu" and not hero(), "the fallback scene after " .. scene())
  new_game()
  return
end

new_game()
world.clear_enemies()
press "Quicksave"
wait_frames(2)
move_save(saves()[1].id, "Level_Sunken")
run_again "the scene is gone"
