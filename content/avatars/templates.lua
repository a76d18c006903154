-- The man and the woman: their races, with what each body-shape value does, and their default parts.

local B = require "lib/figure/body"

local TRAITS = {
  { trait = "UpperWeight", center = { 0, 1.34, 0 }, reach = { 0.42, 0.26, 0.4 }, grow = { 0.12, 0, 0.22 } },
  { trait = "UpperWeight", center = { 0.23, 1.25, 0 }, reach = { 0.16, 0.42, 0.22 }, grow = { 0.22, 0, 0.22 }, mirror = true },
  { trait = "LowerWeight", center = { 0.1, 0.72, 0 }, reach = { 0.17, 0.5, 0.35 }, grow = { 0.25, 0, 0.22 }, mirror = true },
  { trait = "Waist", center = { 0, 1.11, -0.04 }, reach = { 0.27, 0.2, 0.4 }, grow = { 0.34, 0, 0.3 } },
  { trait = "BreastSize", center = { 0.075, 1.33, 0.13 }, reach = { 0.13, 0.12, 0.12 }, move = { 0, 0, 0.022 }, mirror = true },
  { trait = "NoseSize", center = { 0, 1.664, 0.112 }, reach = { 0.04, 0.04, 0.07 }, grow = { 0.6, 0.4, 0.65 } },
  { trait = "NoseInclination", center = { 0, 1.661, 0.136 }, reach = { 0.03, 0.03, 0.025 }, move = { 0, 0.012, 0 } },
  { trait = "JawSize", center = { 0, 1.59, 0.04 }, reach = { 0.22, 0.075, 0.2 }, grow = { 0.25, 0, 0 }, move = { 0, -0.006, 0 } },
  { trait = "MouthSize", center = { 0, 1.626, 0.11 }, reach = { 0.065, 0.018, 0.05 }, grow = { 0.45, 0.45, 0 } },
}

local WOMAN = {
  { center = { 0, 1.36, 0 }, reach = { 0.5, 0.3, 0.4 }, grow = { -0.13, 0, -0.14 } },
  { center = { 0, 1.13, 0 }, reach = { 0.26, 0.17, 0.3 }, grow = { -0.36, 0, -0.18 } },
  { center = { 0, 0.92, 0 }, reach = { 0.27, 0.17, 0.3 }, grow = { 0.14, 0, 0.05 } },
  { center = { 0.235, 1.2, 0 }, reach = { 0.15, 0.55, 0.22 }, grow = { -0.26, 0, -0.26 }, mirror = true },
  { center = { 0.1, 0.35, 0 }, reach = { 0.16, 0.42, 0.3 }, grow = { -0.14, 0, -0.12 }, mirror = true },
  { center = { 0.07, 1.335, 0.13 }, reach = { 0.13, 0.12, 0.12 }, move = { 0, 0, 0.036 }, mirror = true },
  { center = { 0, 1.57, 0.02 }, reach = { 0.22, 0.1, 0.22 }, grow = { -0.18, 0, -0.04 } },
  { center = { 0, 1.664, 0.112 }, reach = { 0.04, 0.04, 0.07 }, grow = { -0.25, -0.1, -0.25 } },
}

local function template(gender, morphs)
  local function part(name) return "avatars/parts/" .. name end
  return AvatarTemplate {
    race = AvatarRace { skeleton = B.skeleton, bones = B.bones, blends = B.blends, rootBone = "Hips", morphs = morphs, heightRange = 0.04 },
    dna = AvatarDNA { humanoidDNA = {} },
    skin = part "skin", head = part "head", faceMarking = part "marking",
    eyes = part("eyes_" .. gender), eyebrows = part("brows_" .. gender), innerMouth = part("mouth_" .. gender),
    torso = part "torso", hands = part "hands", legs = part "legs", feet = part "feet", underwear = part "sash",
  }
end

return bundle { male = template("male", TRAITS), female = template("female", concat(TRAITS, WOMAN)) }
