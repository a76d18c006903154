-- What the scripts that play in the sandbox arena share.
local arena = {}

function arena.enter()
  load_scene "Sandbox_Arena"
  wait_until(function() return hero() and hero().controllable and hero().weapon ~= "fists" end, 10, "the hero and the start kit")
  wait(0.2)
end

--- Waits until the hero's `field` contains `text`, as the state names "body" and "arms" do, or equals another value.
function arena.await(field, value, seconds)
  local function holds()
    local actual = hero()[field]
    return actual == value or type(value) == "string" and actual:find(value, 1, true)
  end
  local deadline = now() + (seconds or 2)
  while not holds() do
    if now() >= deadline then error(("the hero's %s is %s, not %s"):format(field, tostring(hero()[field]), tostring(value)), 2) end
    wait_frames(1)
  end
end

--- How many of the two weapon prompts the hero is offered: draw or sheathe, and the other weapon. By key hints, or by
--- buttons on a touch screen.
function arena.weapon_prompts()
  local seen = TOUCH and { can_click "Draw Weapon", can_click "Swap Weapons" } or { shows "Draw, sheathe", shows "Other weapon" }
  return (seen[1] and 1 or 0) + (seen[2] and 1 or 0)
end

function arena.between(low, value, high, what)
  if value < low or value > high then error(("%s is %.2f, not %g to %g"):format(what, value, low, high), 2) end
end

--- Puts the hero there, and turns the camera to `yaw`.
function arena.stand(x, z, yaw)
  move()
  wait(0.3)
  teleport(x, z)
  face(x + 100 * math.sin(math.rad(yaw or 0)), z + 100 * math.cos(math.rad(yaw or 0)))
  wait(0.2)
end

--- Metres a second of `subject()` over the next `seconds`.
function arena.speed(subject, seconds)
  local from, start = subject(), now()
  wait(seconds)
  return distance_between(from, subject()) / (now() - start)
end

--- How far `subject()` rises within `seconds`.
function arena.rise(subject, seconds)
  local floor, top, deadline = subject().y, subject().y, now() + seconds
  while now() < deadline do
    wait_frames(1)
    top = math.max(top, subject().y)
  end
  return top - floor
end

function arena.become(class)
  move()
  wait(0.5)
  for _ = 1, 2 do
    if hero().class ~= class then use "CycleClass" end
  end
  assert(hero().class == class, "the hero is still the " .. hero().class)
  wait(0.2)
end

return arena
