-- The console's commands that act on the hero: health, gems, a target, and travel with its refusal in a fight.
local world = require "support/world"
local function command(text)
  type_text(text)
  tap_key "Return"
  wait_frames(2)
end

local function console(open)
  if (shows "Type a command, or help") ~= open then tap_key "`" end
  wait_frames(2)
end

new_game()
keep_alive(true)
console(true)

hurt_hero(40)
assert(hero().health < hero().max_health)
command "player.heal()"
assert(hero().health == hero().max_health, "heal left " .. hero().health)

local gems_before = gems()
command "player.addGems(7)"
assert(gems() == gems_before + 7, "addGems gave " .. gems() - gems_before)

command "player.killTarget()"
assert(shows "Player has no target!")

-- A bandit picks a fight: the hero cannot travel away, and the console kills what he fights.
console(false)
spawn("Characters/Bandit", hero().x, hero().z + 4)
wait_until(function() return hero().in_combat end, 10, "the fight")
console(true)
command "player.fastTravel('Level_Barrow', 'Hall')"
assert(shows "You can't fast travel during combat!")
command "player.killTarget()"
local function bandit()
  for _, character in ipairs(objects "Character") do
    if character.name:find("Bandit", 1, true) then return character end
  end
end
wait_until(function() return bandit().health == 0 end, 3, "the bandit to die")

-- Out of the fight: a spawn point of another map, that map's own arrival, and a point of the map it is on.
console(false)
wait_until(function() return not hero().in_combat end, 20, "the fight to end")
-- The hall's waystone stands within sight of its guards, who would hold the hero in a fight: they go before the next
-- journey, rather than the script outrunning them.
local function travel(text)
  console(true)
  command(text)
  wait_for_scene()
  wait_until(function() return hero() ~= nil end, 30, "the hero after " .. text)
  assert(scene() == "Level_Barrow", text .. " went to " .. scene())
  local arrived = hero()
  world.clear_enemies()
  return arrived
end
local function apart(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end

local hall = travel "player.fastTravel('Level_Barrow', 'Hall')"
local entrance = travel "player.fastTravel('Level_Barrow')"
assert(apart(hall, entrance) > 3, "the hall and the arrival are " .. apart(hall, entrance) .. " m apart")
local back = travel "player.fastTravelLocal('Hall')"
assert(apart(back, hall) < 1, "fastTravelLocal left the hero " .. apart(back, hall) .. " m from the hall")
