-- What a figure can look like: the choices of character creation, and recipes for everybody else.

local args = require "lib/args"
local P = require "lib/palette"

local looks = {}

looks.TONES = {
  P.skin, P.mix(P.skin, P.snow, 0.35), P.mix(P.skin, P.wood, 0.4), P.mix(P.skin, P.leather, 0.72), P.mix(P.leather, P.bark, 0.6),
}
looks.HAIR_COLORS = {
  P.bark, P.mix(P.tile, P.autumn, 0.35), P.mix(P.ink, P.slate, 0.2), P.straw, P.wood, P.mix(P.snow, P.rock, 0.3),
}

local function overlay(name, color)
  return { name = name, overlayAsset = "avatars/overlays/" .. name, overlayType = color and "Color" or "Texture", color = color }
end

local function overlays(kind, names, color)
  return map(names, function(name) return overlay(kind .. "_" .. name, color) end)
end

--- Hair or a beard. The style "none" leaves only the stubble.
local function growth(kind, style, color)
  return {
    name = style, hairOverlay = overlay("paint", color), stubbleOverlay = overlay("paint", color),
    hairSlot = style ~= "none" and "avatars/hair/" .. kind .. "_" .. style, stubbleSlot = "avatars/hair/" .. kind .. "_stubble",
  }
end

local function look_set(brows, hair, beards)
  local function growths(kind, styles) return map(styles, function(style) return growth(kind, style, P.bark) end) end
  return {
    bodyTypes = overlays("body", { "even", "lean", "strong" }, P.skin),
    faceTypes = overlays("face", { "oval", "round", "sharp" }, P.skin),
    faceMarkings = overlays("marking", { "woad", "scar", "freckles", "none", "sun" }),
    eyebrows = overlays("brows", brows, P.shade(P.bark, 0.7)),
    hairTypes = growths("hair", hair), beardTypes = growths("beard", beards),
    bodyTones = looks.TONES, hairColors = looks.HAIR_COLORS, beardColors = looks.HAIR_COLORS,
  }
end

-- A new hero starts with the third brows, the fourth marking, the fifth hair and the second beard.
looks.male = look_set({ "fine", "kind", "level", "stern" }, { "none", "knot", "long", "tail", "short", "wild" }, { "none", "short", "goatee", "full" })
looks.female = look_set({ "kind", "level", "fine", "stern" }, { "short", "bob", "knot", "braids", "tail", "long" }, {})

--- An AvatarRecipe from short words:
---   looks.recipe { gender = "female", suit = "bandit", without = { "helmet" }, hair = "tail", beard = "full",
---                  tone = 2, hair_color = 3, body = "lean", face = "sharp", brows = "stern", marking = "scar",
---                  shape = { height = 0.8 }, model = ..., controller = ... }
function looks.recipe(figure)
  args.check(figure, "looks.recipe", "gender tone hair_color model controller shape body face brows marking hair beard without suit")
  local gender, tone, hair_color = figure.gender or "male", looks.TONES[figure.tone or 1], looks.HAIR_COLORS[figure.hair_color or 1]
  local recipe = {
    modelTemplate = figure.model, animatorController = figure.controller,
    avatarTemplate = "avatars/templates/" .. gender, humanoidDNA = figure.shape,
    bodyType = overlay("body_" .. (figure.body or "even"), tone), faceType = overlay("face_" .. (figure.face or "oval"), tone),
    eyebrows = overlay("brows_" .. (figure.brows or "level"), P.shade(hair_color, 0.75)),
    faceMarkings = overlay("marking_" .. (figure.marking or "none")),
    hair = growth("hair", figure.hair or "short", hair_color), beard = growth("beard", figure.beard or "none", hair_color),
  }

  local pieces = { torso = "torso", gloves = "hands", trousers = "legs", boots = "feet", helmet = "helmet", shoulders = "shoulders" }
  for _, piece in ipairs(figure.without or {}) do pieces[piece] = nil end
  for piece, field in pairs(figure.suit and pieces or {}) do
    recipe[field] = "avatars/armor/" .. figure.suit .. "_" .. piece .. "_" .. gender
  end
  return AvatarRecipe(recipe)
end

return looks
