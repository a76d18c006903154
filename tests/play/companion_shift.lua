-- Sigrun, once she follows the hero, rides out of Aldmere with him on foot and stays with him across every shift of
-- the streamed world's origin, out to the north and back: after each she is close behind him, on the ground, and closes in when he reins in.
local world = require "support/world"
local party = require "support/party"
local village = require "support/village"

-- From Aldmere up the road to the beast's lair and over the hills to the north, in true positions.
local ROAD = { { 390, 1250 }, { 470, 1480 }, { 555, 1730 }, { 300, 1700 }, { 160, 1880 }, { 60, 2300 }, { 0, 2650 } }

local function sigrun() return assert(world.find("ActorName", "Sigrun"), "Sigrun is gone") end

--- Everyone with a mind of his own but Sigrun and the horses, so that no fight holds her back.
local function clear_foes()
  local characters = {}
  for _, character in ipairs(objects "Character") do characters[character.name] = true end
  for _, agent in ipairs(agents()) do
    if characters[agent.name] and agent.name ~= "Sigrun" and not agent.name:lower():find "horse" then destroy(agent.id) end
  end
  world.clear_beasts()
end

new_game()
load_scene "Level_Highlands"
wait_until(function() return hero() and hero().controllable end, 30, "the hero in the highlands")
wait(1)
local post = truly(sigrun())
world.go(post.x + 3, post.z + 3)
clear_foes()
party.talk "Sigrun"
village.answer("Ride with me", true)
village.finish()
assert(party.follows "Sigrun", "Sigrun did not join")

local shifts, last_offset, checked = 0, world.offset(), 0

--- After a shift: she is where the hero left her, in the new frame, on the ground and no farther than a sprint
-- behind; then, with the hero waiting, she closes in.
local function check_her()
  move()
  local behind = party.get("Sigrun").distanceToPlayer
  assert(behind < 40, ("Sigrun is %.0f m away after the shift"):format(behind))
  local her = sigrun()
  local ground = ground_height(her.x, her.z)
  assert(math.abs(her.y - ground) < 1, ("Sigrun is not on the ground: %.1f, the ground %.1f"):format(her.y, ground))
  wait_until(function() return party.get("Sigrun").distanceToPlayer < 4 end, 15, "Sigrun to catch up")
  her = sigrun()
  assert(math.abs(her.y - ground_height(her.x, her.z)) < 1, "Sigrun is not on the ground beside the hero")
  checked = checked + 1
  move(0, 1)
end

local function riding()
  clear_foes()
  local offset = world.offset()
  if offset.x ~= last_offset.x or offset.z ~= last_offset.z then
    shifts = shifts + 1
    last_offset = offset
    check_her()
  end
end

-- Out of the square, whose stalls and people would offer their talk before the horse its saddle.
local off = world.offset()
teleport(post.x + 40 + off.x, post.z + 60 + off.z)
wait_until(function() return party.get("Sigrun").distanceToPlayer < 4 end, 20, "Sigrun to follow out of the square")
ride_off()
for _, place in ipairs(ROAD) do ride_to(place[1], place[2], riding) end
-- And back towards the town, until the origin has moved again.
for i = #ROAD - 1, 1, -1 do
  if shifts >= 2 then break end
  ride_to(ROAD[i][1], ROAD[i][2], riding)
end
assert(shifts >= 2 and checked == shifts, ("the origin shifted %d times, Sigrun checked %d"):format(shifts, checked))
