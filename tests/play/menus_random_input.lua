-- Random clicks and keys across the front end and the game's menus log no error and leave a way back into play.
-- run: --seed 1
-- run: --seed 2 --touch
local KEYS = { "Escape", "Escape", "Return", "Backspace", "F5", "F9", "I", "Tab" }

local function click_something()
  local labels = texts()
  local label = labels[math.random(math.max(#labels, 1))]
  if label and label ~= "Quit" and can_click(label) then
    local at = locate(label)
    -- Now and then twice, whatever the first click has put there, unless it has given the mouse back to the camera.
    for _ = 1, math.random(4) == 1 and 2 or 1 do
      if pointer_device() == "captured mouse" or can_click "Quit" and not can_click(label) then return end
      pointer_down(at.x + (math.random() - 0.5) * 0.9 * at.width, at.y)
      pointer_up()
    end
  end
end

local function drag_somewhere()
  local x, y = math.random(), math.random()
  -- The main menu's column holds the one button that would end the run.
  if scene() == "Main_Menu" then x = 0.4 + 0.6 * x end
  pointer_down(x, y)
  pointer_move(x + 0.1 * math.random(), y)
  pointer_up()
end

expect_error "Can't save the game right now!"
local visited = {}
for step = 1, 2500 do
  visited[scene()] = true
  local roll = math.random(10)
  if roll <= 2 or pointer_device() == "captured mouse" then
    tap_key(KEYS[math.random(#KEYS)])
  elseif roll == 3 then
    type_text "ä<"
    if TOUCH and can_click "Pause" then click "Pause" end
  elseif roll == 4 then
    drag_somewhere()
  else
    click_something()
  end
  if is_loading() and math.random(8) == 1 then wait_for_scene() end
  if step % 500 == 0 and hero() then hurt_hero(10000) end
end
assert(visited.Main_Menu and visited.Character_Creation and visited.Level_Rerod_Map)

wait_for_scene()
for _ = 1, 12 do
  -- A busy box of the sync screen takes its transfer's time to close.
  wait(0.5)
  for _, label in ipairs { "Cancel", "No", "OK", "Close", "Main Menu", "Quit to Menu" } do
    if can_click(label) then click(label) end
  end
  wait_for_scene()
  if hero() then require("support/world").pause() end
end
new_game()
local start = hero()
walk_to(start.x, start.z + 3)
