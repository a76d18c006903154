-- The valley's enemies. They grow in number along the road: one at the cart, two on the way to the camp, five in it.

local at, land = require "lib/valley/places", require("lib/valley/scenery").land
local squad = require "lib/ai/squad"

--- A squad around `place`, whose members are { template, metres east, metres north, yaw }.
local function band(name, place, memory, members)
  local origin = land.position(place)
  return squad(name)(with({ position = origin, memory = memory }, map(members, function(member)
    local ground = land.height { place[1] + member[2], place[2] + member[3] }
    return { "characters/" .. member[1], position = { member[2], ground - origin[2] + 0.05, member[3] }, rotation = { 0, member[4] or 0, 0 } }
  end)))
end

local function route(name, places)
  return object(name) { PatrolRoute { points = map(places, function(place) return land.position(place) end) } }
end

return {
  instance "characters/bandit" { name = "Looter", position = land.position({ at.ambush[1] - 3, at.ambush[2] - 1 }, 0.05), rotation = { 0, 80, 0 } },

  route("Road Round", { { 2, 45 }, { 18, 52 }, { 40, 50 }, { 18, 52 } }),
  band("Road Patrol", { 14, 50 }, { canPatrol = true, patrolPath = "Road Round" }, { { "bandit", 0, 0 }, { "bandit", 2, 1.5 } }),

  band("Camp Band", at.camp, {}, {
    { "bandit_brute", 0, 3, 200 }, { "bandit", -6, -11.5, 206 }, { "bandit_cutthroat", 4, -5, 215 }, { "bandit", -3, -1, 320 }, { "bandit", 4, 1, 150 },
  }),

  band("Wolf Pack", at.den, { canWander = true, wanderRadius = 9 },
    { { "wolf_leader", 0, 0 }, { "wolf", 3, 1 }, { "wolf", -2, -3 }, { "wolf", 2, -3.5 } }),
}
