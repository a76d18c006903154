-- The dragon comes down to the valley, and Sergeant Edric fights it beside the hero: he takes his place by its flank and
-- wounds it while the hero keeps off, and then the two of them bring it down. A seed plays it the same every time.
local party = require "support/party"

local KEYS = { "health", "isSleeping", "opponent", "healthPercentage" }
local function dragon()
  for _, agent in ipairs(agents(table.unpack(KEYS))) do
    if agent.name:find "Cinderwing" then return agent end
  end
end

new_game()
keep_alive(true)
party.recruit("Edric", "Come with me", true)
walk_to(-14, -34)
wait(2)
-- The looter of the road would be the dragon's first prey.
for _, agent in ipairs(agents()) do
  if agent.name == "Looter" then destroy(agent.id) end
end
wait(0.5)

-- It lies down beyond its sight, and wakes when the hero comes within it.
spawn("characters/dragon", hero().x, hero().z + 45)
wait(1)
assert(dragon().isSleeping, "the dragon is awake at once")
walk_to(hero().x, hero().z + 20)
wait_until(function() return not dragon().isSleeping and dragon().opponent end, 8, "the dragon to wake and fight")

-- The hero keeps well off; only Edric's blade reaches it.
local full = dragon().health
wait_until(function() return dragon().health <= full - 60 end, 30, "Edric to wound the dragon")
assert(party.get("Edric").opponent == dragon().name, "someone other than Edric wounded the dragon")
print(("Edric took %d of its %d in %.1f s"):format(full - dragon().health, full, now()))
if os.getenv "SHOTS" then screenshot(os.getenv "SHOTS" .. "/companion_and_dragon.png") end

-- Brought low, it falls to the two of them.
local d = dragon()
wound(d.id, d.health - 150)
local struck = false
wait_until(function()
  d = dragon()
  face(d.x, d.z)
  local near = distance_between(hero(), d) < 4.5
  move(0, near and 0 or 1)
  if near then
    use "Attack"
    struck = true
  end
  return d.health <= 0
end, 60, "the hero and Edric to slay the dragon")
move()
assert(struck, "the hero never came near the dragon")
wait_until(function() return dragon().state == "Base.Die" end, 3, "the dragon to die")
print(("the dragon fell at %.1f s"):format(now()))

if STAGE == "again" then
  assert(recall "hash" == tostring(state_hash()), "the same seed fought the dragon another way")
else
  remember("hash", tostring(state_hash()))
  run_again "again"
end
