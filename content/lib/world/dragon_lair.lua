-- The dragon's lair on the mountain's shelf, within its ring of scorched rock: the hoard it sleeps on, and the dragon.
-- It wakes to whoever comes up to the shelf, and once slain it stays dead.
--
--   require "lib/world/dragon_lair" (land, spot, random)   -- as settlements.lua builds a place

local P, S, prop = require "lib/palette", require "lib/shapes", require "lib/scenery/prop"
local landscape, spawns = require "lib/scenery/landscape", require "lib/spawns"

-- Heaps of coin and plate, with a goblet and a helm of those who came before.
local function hoard(random)
  local gold, dull = P.gold, P.mix(P.gold, P.wood, 0.35)
  local shapes = {
    S.blob { position = { 0, -0.5, 0 }, size = { 9, 1.6, 7 }, detail = 2, colors = { gold, dull }, vary = 0.12, rough = 0.08, seed = 3 },
    S.blob { position = { 3.6, -0.3, 2.4 }, size = { 3.5, 1.2, 3 }, detail = 1, color = dull, vary = 0.15 },
    S.blob { position = { -3.8, -0.25, -2 }, size = { 3, 1, 3.4 }, detail = 1, color = gold, vary = 0.15 },
    S.cylinder { position = { 2.2, 0.2, -2.4 }, rotation = { 70, 30, 0 }, radius = 0.18, top = 0.26, height = 0.5, sides = 8, color = gold },
    S.blob { position = { -2.6, 0.25, 2.2 }, size = { 0.6, 0.45, 0.7 }, detail = 1, color = P.steel },
    S.box { position = { 4.4, 0.3, -0.6 }, rotation = { 0, 25, 8 }, size = { 1.2, 0.7, 0.8 }, color = P.wood },
    S.box { position = { 4.4, 0.7, -0.6 }, rotation = { 0, 25, 8 }, size = { 1.25, 0.12, 0.85 }, color = P.gold },
  }
  for _ = 1, 14 do
    local at = landscape.toward({ 0, 0 }, random(0, 360), random(4, 7))
    shapes[#shapes + 1] = S.cylinder { position = { at[1], 0, at[2] }, radius = 0.12, height = 0.03, sides = 6, color = gold }
  end
  return prop.new("Hoard", { shapes = shapes, small = false })
end

-- Behind the landmark as one comes up the road from the south, clear of the place's anchors; it faces the road.
local HEADING, DISTANCE, FACING = 325, 10.5, 215

return function(land, spot, random)
  local den = landscape.toward(spot, HEADING, DISTANCE)
  return {
    land.place(hoard(random), den, random(0, 360)),
    land.place(spawns.spawner {
      id = "dragon_lair", name = "Dragon's Lair", spawn = 80, despawn = 120, combat = 45,
      { "dragon" },
    }, den, FACING),
  }
end
