-- What the scripts about scenes, saves and menus share.
local world = {}

--- These scripts are not about fighting, and nobody can save in a fight.
-- Removes every character with a mind of its own; horses, whatever their names, have no character and stay.
function world.clear_enemies()
  local characters = {}
  for _, character in ipairs(objects "Character") do characters[character.name] = true end
  for _, agent in ipairs(agents()) do
    if characters[agent.name] and not agent.name:lower():find "horse" then destroy(agent.id) end
  end
  wait_until(function() return not hero().in_combat end, 10, "the fight to end")
end

--- A new game with nobody about, moved on to the highlands and played until the hero can be steered there.
function world.into_highlands()
  new_game()
  world.clear_enemies()
  load_scene "Level_Highlands"
  wait_until(function() return hero() and hero().controllable end, 30, "the hero in the highlands")
end

--- Where the streamed world's origin has moved to; none outside one.
function world.offset() return world_offset() or { x = 0, z = 0 } end

--- Jumps across the streamed world to a true place (the driver's `stride_to`).
world.go = stride_to

--- Removes the beasts with minds of their own that have come out since, as the hero passes their lairs.
function world.clear_beasts()
  for _, beast in ipairs(creatures()) do destroy(beast.id) end
end

function world.find(class, name)
  for _, each in ipairs(objects(class)) do
    if each.name == name then return each end
  end
end

--- Steps into reach of the place from `east` and `north` of it, and waits for its prompt.
function world.approach(place, east, north, prompt)
  teleport(place.x + 2.5 * east, place.z + 2.5 * north, place.y + 0.5)
  wait(0.4)
  teleport(place.x + east, place.z + north, place.y + 0.3)
  wait_until(function() return shows(prompt) end, 1, "the prompt " .. prompt)
  wait(0.3)
end

--- The world map, by its button with a finger and by its key otherwise.
function world.open_map()
  if TOUCH then click "Map" else press "WorldMap" end
  wait_until(function() return shows "Choose a waystone" end, 2, "the map")
end

function world.close_map()
  click "Close"
  wait_frames(2)
end

--- Chooses the point on the open map, says yes, and waits for the hero in `scene_after`.
function world.travel_to(point, scene_after)
  click(point)
  wait_until(function() return shows "Are you sure you want to travel to this location?" end, 1, "the question")
  click "Yes"
  wait_for_scene()
  wait_until(function() return scene() == scene_after and hero() and hero().controllable end, 30, "the arrival at " .. point)
end

function world.count_saves(type)
  local count = 0
  for _, save in ipairs(saves()) do
    if save.type == type then count = count + 1 end
  end
  return count
end

function world.pause()
  if TOUCH then click "Pause" else press "PauseMenu" end
  wait_frames(2)
end

--- Clicks the line of a list of saves that has this title.
function world.select_save(title)
  for _, text in ipairs(texts()) do
    if text:sub(1, #title + 3) == title .. " - " then return click(text) end
  end
  error("no save is called " .. title, 2)
end

return world
