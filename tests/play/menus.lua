-- From the intro through options and character creation into the game; saving, overwriting, deleting, dying, loading.
-- run: --size 1280x720
-- run: --size 1024x768 --touch
-- run: --size 2400x1080 --touch
local world = require "support/world"

local function look_at(name)
  assert_tidy()
  local folder = os.getenv "PICTURES"
  if folder then screenshot(folder .. "/" .. name .. ".png") end
end

if STAGE == "restarted" then
  assert(setting "Bloom" == true and setting "InvertY" == false and setting "ViewDistance" > 700 and setting "MusicVolume" < 0.2)
  main_menu()
  look_at "main_menu_with_saves"
  click "New Game"
  click "No"
  click "Load Game"
  world.select_save "Second"
  click "Delete"
  click "Yes"
  click "Close"
  assert(#saves() == 0 and not can_click "Continue")
  assert(not pcall(click, "Quit") and has_quit())
  return
end

wait(1)
look_at "intro"
double_click "Skip"
main_menu()
assert(not can_click "Continue")
look_at "main_menu"

click "Options"
look_at "options"
assert(setting "FXPro" == true and setting "ViewDistance" == 475 and setting "Difficulty" == 1)
assert(shows "Normal", "the difficulty's step is not named")
click("Difficulty", 0.98)
assert(shows "Hard" and not shows "Normal", "the difficulty's name does not follow the slider")
click "Invert Look"
click("MusicVolume", 0.1)
click "Close"
assert(setting "InvertY" == false and setting "Difficulty" == 1 and setting "MusicVolume" < 0.2, "only volumes count without Apply")
click "Options"
click "Bloom"
click("ViewDistance", 0.95)
click "Apply"

click "Extras"
click "Credits"
wait(12)
look_at "credits"
click "Close"
click "How to Play"
look_at "how_to_play"
double_click "Start a New Game"
wait_for_scene()

wait(0.5)
look_at "creation"
assert(not can_click "Previous" and not can_click "Begin" and can_click "BeardType")
local function shown(item) return world.find("MeshRenderer", item) ~= nil end
assert(shown "short_sword" and not shown "hunting_bow", "the Warrior's page shows the Warrior's weapons")
click "Next"
click "Female"
assert(not can_click "BeardType")
assert(shown "hunting_bow" and not shown "short_sword", "and the Ranger's, whichever the gender")
click("HairColor", 0.6)
click("Height", 0.9)
click "Face"
drag("Turntable", "Drag to turn")
look_at "creation_face"
click "Next"
assert(can_click "BeardType" and not can_click "Next", "each class has a look of its own")
double_click "Begin"
look_at "loading"
wait_for_scene()
assert(scene() == "Level_Rerod_Map" and hero().controllable and hero().weapon ~= "fists")
assert(hero_look("Ranger").gender == "Female" and hero_look("Ranger").height > 0.8 and hero_look("Mage").gender == "Male")
world.clear_enemies()

local function die()
  while not hero().dead do
    hurt_hero(10000)
    wait(0.5)
  end
  wait_until(function() return shows "You Have Fallen" end, 4, "the game-over menu")
end

local function name_the_save(name)
  for _ = 1, 45 do tap_key "Backspace" end
  click "Accept"
  assert(can_click "Cancel", "a save needs a name")
  click "Save Name"
  type_text(name)
  wait_frames(2)
  look_at "name_prompt"
  double_click "Accept"
end

local AWKWARD = "<color=#f00>Ωмега</color> ../../WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"
world.pause()
look_at "pause"
click "Save Game"
for _, name in ipairs { "First", AWKWARD } do
  click "New Save"
  click "Save"
  name_the_save(name)
end
local awkward, first = saves()[1], saves()[2]
assert(#saves() == 2 and first.title == "First" and AWKWARD:sub(1, #awkward.title) == awkward.title and #awkward.title < #AWKWARD)
world.select_save(awkward.title)
look_at "save"
click "Delete"
click "No"
click "Delete"
click "Yes"
assert(#saves() == 1)
click "Close"
click "Resume"

teleport(-22, -100)
wait(0.5)
world.pause()
click "Save Game"
world.select_save "First"
click "Save"
click "Yes"
tap_key "I"
name_the_save "Second"
assert(#saves() == 1 and saves()[1].title == "Second" and saves()[1].id == first.id)
click "Close"
click "Resume"

teleport(-22, -95)
die()
look_at "game_over"
click "Load Game"
world.select_save "Second"
look_at "load"
double_click "Load"
wait_for_scene()
assert(not hero().dead and hero().controllable and math.abs(hero().z + 100) < 0.1)

die()
click "Load Last Save"
wait_for_scene()
teleport(-22, -100, hero().y + 20)
world.pause()
click "Save Game"
assert(shows "Can't save the game right now!")
click "OK"
double_click "Quit to Menu"
main_menu()
run_again "restarted"
