-- Every suit on both genders, every hair style and the beasts, standing in rows to be looked at.

local P, S, looks, beasts = require "lib/palette", require "lib/shapes", require "lib/looks", require "lib/beasts"
local skeletons = require "lib/skeletons/quadruped"

local SUITS = { "iron", "steel", "gilded", "dragon", "leather", "hunter", "warden", "shadow", "linen", "adept", "sage", "astral", "bandit", "chief" }

local function figure(name, x, z, words)
  return object(name) { position = { x, 0, z }, rotation = { 0, 180, 0 }, RuntimeAvatarGenerator { recipe = looks.recipe(words) } }
end

local function row(gender, z)
  local set = looks[gender]
  local function pick(list, i) return #list > 0 and list[(i - 1) % #list + 1].name:match "[^_]+$" or nil end
  return concat(
    map(SUITS, function(suit, i) return figure(suit .. " " .. gender, i * 0.9, z, { gender = gender, suit = suit }) end),
    map(set.hairTypes, function(hair, i)
      return figure(hair.name .. " " .. gender, -i * 0.65, z, {
        gender = gender, hair = hair.name, beard = pick(set.beardTypes, i), brows = pick(set.eyebrows, i), face = pick(set.faceTypes, i),
        body = pick(set.bodyTypes, i), marking = pick(set.faceMarkings, i), tone = (i - 1) % #looks.TONES + 1, hair_color = i,
      })
    end))
end

return scene "Sandbox_Wardrobe" {
  require("lib/sandbox/stage").escape,
  require "lib/scenery/daylight",
  object "Camera" { tag = "MainCamera", position = { 4, 3, -9 }, rotation = { 10, 0, 0 }, Camera {} },
  object "Lawn" { MeshRenderer { mesh = S.mesh { S.cylinder { position = { 0, -1, 0 }, radius = 80, height = 1, color = P.grass } } } },
  row("male", 0), row("female", 10),
  object "Horse" { position = { 0, 0, 20 }, rotation = { 0, 110, 0 }, beasts.horse(), skeletons.horse:objects() },
  object "Wolf" { position = { 2.8, 0, 19.5 }, rotation = { 0, -125, 0 }, beasts.wolf(), skeletons.wolf:objects() },
  object "Stag" { position = { -3, 0, 20.5 }, rotation = { 0, 120, 0 }, beasts.deer(), skeletons.deer:objects() },
  object "Hare" { position = { 1.6, 0, 18 }, rotation = { 0, -150, 0 }, beasts.hare(), skeletons.hare:objects() },
}
