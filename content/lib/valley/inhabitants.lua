-- The valley's enemies. They grow in number along the road: one at the cart, two on the way to the camp, five in it.

local at, land = require "lib/valley/places", require("lib/valley/scenery").land
local toward, squad = require("lib/scenery/landscape").toward, require "lib/ai/squad"

local function guard(template, name, place, yaw)
  return instance("characters/" .. template) { name = name, position = land.position(place, 0.05), rotation = { 0, yaw, 0 } }
end

--- A squad around `place`, whose members are { template, metres east, metres north }.
local function band(name, place, memory, members)
  local origin = land.position(place)
  return squad(name)(with({ position = origin, memory = memory }, map(members, function(member)
    local ground = land.height { place[1] + member[2], place[2] + member[3] }
    return { "characters/" .. member[1], position = { member[2], ground - origin[2] + 0.05, member[3] } }
  end)))
end

local function route(name, places)
  return object(name) { PatrolRoute { points = map(places, function(place) return land.position(place) end) } }
end

return {
  guard("bandit", "Looter", { at.ambush[1] - 3, at.ambush[2] - 1 }, 80),

  route("Road Round", { { 2, 45 }, { 18, 52 }, { 40, 50 }, { 18, 52 } }),
  band("Road Patrol", { 14, 50 }, { canPatrol = true, patrolPath = "Road Round" }, { { "bandit", 0, 0 }, { "bandit", 2, 1.5 } }),

  guard("bandit", "Gate Guard", toward(at.camp, 208, 14), 206),
  guard("bandit_cutthroat", "Lookout", toward(at.camp, 150, 7), 215),
  band("Camp Band", toward(at.camp, 345, 5), { canWander = true, wanderRadius = 4 },
    { { "bandit", 0, 0 }, { "bandit", 2.5, 1 }, { "bandit_brute", 1, 3.5 } }),

  band("Wolf Pack", at.den, { canWander = true, wanderRadius = 9 },
    { { "wolf_leader", 0, 0 }, { "wolf", 3, 1 }, { "wolf", -2, -3 }, { "wolf", 2, -3.5 } }),
}
