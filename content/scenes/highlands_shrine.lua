-- A ring of old stones in the Greywood, loaded while the hero is near it. Its root stands where its streamer does.

local P, prop, masonry = require "lib/palette", require "lib/scenery/prop", require "lib/scenery/masonry"

local random = rng(41)

local stones = {}
for i = 1, 9 do
  local angle = math.rad(i * 40)
  stones[i] = with(prop.new("Standing Stone", {
    shapes = masonry.column(random, random(3.2, 4.6), P.mix(P.stone, P.moss, 0.3), i % 4 == 0), prop.post(0.55, 4),
  }), { position = { math.sin(angle) * 9, -0.4, math.cos(angle) * 9 } })
end

return scene "Highlands_Shrine" {
  object "Highlands_Shrine" {
    ColliderScene { sceneName = "Highlands_Shrine" },
    stones,
    with(prop.new("Altar", { shapes = { prop.slab({ 2.6, 1, 1.4 }, { 0, 0, 0 }, P.stone) }, prop.block({ 2.6, 1, 1.4 }) }),
      { position = { 0, -0.3, 0 } }),
  },
}
