-- The ways from the first scene into the game, by the buttons that a player would press.

function main_menu()
  wait_for_scene()
  if scene() == "Intro" then
    click "Skip"
    wait_for_scene()
  end
  assert(scene() == "Main_Menu", "the main menu cannot be reached from " .. scene())
  -- The first visit of a run signs in by itself, unless the player turned that off, and says how it went.
  wait_until(function() return can_click "New Game" or can_click "OK" end, 20, "the main screen or the sign-in's answer")
  if can_click "OK" then click "OK" end
end

local function wait_for_hero()
  wait_for_scene()
  wait_until(function() return hero() and hero().controllable end, 30, "a hero to control")
end

function new_game()
  main_menu()
  click "New Game"
  if can_click "Yes" then click "Yes" end
  wait_for_scene()
  click "Mage"
  click "Begin"
  wait_for_hero()
end

function continue_game()
  main_menu()
  click "Continue"
  wait_for_hero()
end
