-- What the scripts about the village's talkers share.
local village = {}

--- Where a talker of the village stands.
function village.find(name)
  for _, each in ipairs(objects "ActorName") do
    if each.name == name then return each end
  end
  error("nobody in the village is called " .. name, 2)
end

-- The middle of the square, which every talker faces, out of the reach of all of them.
local SQUARE = { x = -20, z = -62 }

--- Steps from the middle of the square to `metres` from the talker on its side, inside the reach of every one.
function village.approach(name, metres)
  local talker = village.find(name)
  local dx, dz = SQUARE.x - talker.x, SQUARE.z - talker.z
  local length = math.max(math.sqrt(dx * dx + dz * dz), 0.01)
  dx, dz = dx / length, dz / length
  teleport(SQUARE.x, SQUARE.z)
  wait(0.3)
  teleport(talker.x + dx * (metres or 2), talker.z + dz * (metres or 2))
  wait(0.4)
end

--- In an open trade window: selects the first listed item whose details name it.
function village.select(name)
  for slot = 1, 20 do
    if not can_click("Slot " .. slot) then break end
    click("Slot " .. slot)
    if shows(name) then return end
  end
  error("nothing listed is called " .. name, 2)
end

--- Starts talking by the interact key, or with a finger on the prompt.
function village.talk(name)
  village.approach(name)
  wait_until(function() return shows "Talk" end, 2, "the prompt to talk to " .. name)
  use "Interact"
  wait_until(function() return conversation().talking end, 2, "the conversation with " .. name)
end

--- Picks the answer that starts with this text: with its number key, or else by a click or a tap.
function village.answer(text, by_key)
  local answers = conversation().answers
  for index, answer in ipairs(answers) do
    if answer:sub(1, #text) == text then
      if by_key then tap_key(tostring(index)) else click(index .. ". " .. answer) end
      wait_frames(3)
      return
    end
  end
  error("no answer begins with '" .. text .. "' among: " .. table.concat(answers, ", "), 2)
end

--- Continues through the lines without answers until the conversation ends; then control and the HUD come back,
--- unless `opens_screen`.
function village.finish(opens_screen)
  while conversation().talking do
    assert(#conversation().answers == 0, "the conversation asks: " .. table.concat(conversation().answers, ", "))
    click "Continue"
    wait_frames(3)
  end
  if opens_screen then return wait_frames(2) end
  wait_until(function() return hero().controllable and conversation().hud end, 2, "control and the HUD back")
end

return village
