-- The hunting grounds of the highlands keep their game: hares graze by the lodge, and the herds to east and west of it
-- bolt when the hero comes in among them.
local world = require "support/world"

local go = world.go

local function game(kind, test)
  local found = {}
  for _, agent in ipairs(agents("health", "isFleeing", "predator")) do
    if agent.name:find(kind) and agent.health > 0 and (not test or test(agent)) then found[#found + 1] = agent end
  end
  return found
end

world.into_highlands()

go(470, 1400)
wait_until(function() return #game "Hare" == 4 end, 5, "the warren's hares")
wait_until(function() return #game("Hare", function(hare) return hare.state:find "Graze" end) > 0 end, 15, "a hare to graze")

for _, herd in ipairs { { 558, 1462, 4 }, { 380, 1463, 3 } } do
  go(herd[1], herd[2])
  wait_until(function() return #game "Stag" + #game "Deer" >= herd[3] end, 5, "the herd")
  wait_until(function() return #game("Deer", function(deer) return deer.isFleeing end) > 0 end, 10, "the herd to bolt")
  assert(not hero().in_combat, "game that runs from the hero is no fight of his")
end
