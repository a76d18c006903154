-- Working the screens with the mouse, or with a finger when the game is played by touch.

-- Clear of the numbers that scripts give their own fingers.
local FINGER = 9

-- The control with that text or object name: `x`, `y`, `width` and `height`, in 0..1 from the top left.
function locate(label)
  local found = find_control(label)
  if type(found) == "string" then error(found, 2) end
  return found
end

function can_click(label) return type(find_control(label)) == "table" end

-- Whether any visible text contains this one.
function shows(part)
  for _, text in ipairs(texts()) do
    if text:find(part, 1, true) then return true end
  end
  return false
end

function pointer_down(x, y)
  assert(pointer_device() ~= "captured mouse", "the mouse is captured and cannot point")
  if pointer_device() == "finger" then
    touch_down(FINGER, x, y)
  else
    mouse_to(x, y)
    key_down "Mouse Left"
  end
  wait_frames(1)
end

function pointer_move(x, y)
  if pointer_device() == "finger" then touch_move(FINGER, x, y) else mouse_to(x, y) end
  wait_frames(1)
end

function pointer_up()
  if pointer_device() == "finger" then touch_up(FINGER) else key_up "Mouse Left" end
  wait_frames(1)
end

-- `across` is where along the control, 0..1; the middle unless given.
function click(label, across)
  local at = locate(label)
  pointer_down(at.x + ((across or 0.5) - 0.5) * at.width, at.y)
  pointer_up()
  wait_frames(1)
end

function double_click(label)
  local at = locate(label)
  for _ = 1, 2 do
    pointer_down(at.x, at.y)
    pointer_up()
  end
  wait_frames(1)
end

function drag(from_label, to_label)
  local from, to = locate(from_label), locate(to_label)
  local STEPS = 6
  pointer_down(from.x, from.y)
  for step = 1, STEPS do
    pointer_move(from.x + (to.x - from.x) * step / STEPS, from.y + (to.y - from.y) * step / STEPS)
  end
  pointer_up()
  wait_frames(1)
end

-- Fails when a text is cut short, something leaves the screen, a control is too small for a finger, or the on-screen
-- controls share room with anything else on show or keep a finger from a control.
function assert_tidy()
  local faults = layout_faults()
  for _, fault in ipairs(touch_control_faults()) do faults[#faults + 1] = fault end
  if #faults > 0 then error(table.concat(faults, "\n"), 2) end
end

-- Presses the button of an immediate-mode screen that bears this label.
function gui_click(label)
  for _, button in ipairs(gui_buttons()) do
    if button.label == label then
      pointer_down(button.x, button.y)
      pointer_up()
      wait_frames(1)
      return
    end
  end
  error("there is no button '" .. label .. "' on an immediate-mode screen", 2)
end
