-- Thirty scene changes, each out of the midst of a fight, leave nothing behind. Under AddressSanitizer this also finds
-- whatever outlives its scene.
local function leave_a_fight_for(scene)
  local here = hero()
  spawn("Characters/Bandit", here.x + 1, here.z + 2)
  spawn("Characters/Wolf", here.x - 1, here.z + 2)
  for _ = 1, 3 do
    press "Attack"
    wait(0.6)
  end
  load_scene(scene)
  wait_until(function() return hero().controllable end, 10, "the hero")
end

local function round_trips(count)
  for _ = 1, count do
    leave_a_fight_for "Level_Barrow"
    leave_a_fight_for "Level_Rerod_Map"
  end
  wait(5)
  return live_objects()
end

new_game()
keep_alive(true)
local early, late = round_trips(2), round_trips(13)
assert(late <= early + 10, ("%d objects became %d"):format(early, late))
