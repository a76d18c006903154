-- A ring of old stones in the Greywood, loaded while the hero is near it. Its root stands where its streamer does.

local nature = require "lib/scenery/nature"

local random = rng(41)

local stones = {}
for i = 1, 9 do
  local angle = i * 40 + random(-6, 6)
  stones[i] = with(nature.standing_stone(random), {
    position = { math.sin(math.rad(angle)) * 9, -0.2, math.cos(math.rad(angle)) * 9 }, rotation = { 0, angle + random(-12, 12), 0 },
  })
end

return scene "Highlands_Shrine" {
  object "Highlands_Shrine" {
    ColliderScene { sceneName = "Highlands_Shrine" },
    stones,
    instance "props/ruins/altar" { position = { 0, -0.3, 0 } },
  },
}
