-- The slots that every figure has.

local P, S, B = require "lib/palette", require "lib/shapes", require "lib/figure/body"
local plain = require("lib/figure/garments").plain

local function tinted(overlay, color)
  return { overlayAsset = "avatars/overlays/" .. overlay, overlayType = "Color", color = color }
end

local function slot(shapes, painted, fields)
  return AvatarSlot(with({ slotAsset = SlotAsset { shapes = shapes, painted = painted } }, fields))
end

local skin = AvatarSlot { overlays = { tinted("body_even", P.skin) } }

local function clothing(make)
  local shapes, bare = make()
  return slot(shapes, bare, { inheritOverlaysFrom = skin })
end

local function eye_patch(left, right, bottom, top, color, lift)
  local cut = (right - left) * 0.25
  return B.patch({
    { left + cut, bottom }, { right - cut, bottom }, { right, (bottom + top) / 2 }, { right - cut * 0.6, top }, { left + cut * 0.6, top }, { left, (bottom + top) / 2 },
  }, color, { mirror = true, lift = lift })
end

local function eyes(top, lashes)
  return slot {
    eye_patch(0.025, 0.069, 1.691, top, P.snow, 0.004),
    eye_patch(0.034, 0.055, 1.691, top, P.mix(P.ink, P.deep, 0.35), 0.0055),
    B.patch({ { 0.026, top - 0.002 }, { 0.069, top - 0.003 }, { 0.069 + lashes, top + lashes * 0.6 }, { 0.028, top + 0.002 } }, P.ink, { mirror = true, lift = 0.0065 }),
  }
end

local function mouth(height, color)
  return slot { B.patch({ { -0.012, 1.626 - height }, { 0.012, 1.626 - height }, { 0.026, 1.628 }, { -0.026, 1.628 } }, color) }
end

local head = {
  B.column(B.HEAD, { vary = 0.012 }),
  B.column({ { 1.49, 0.125, 0.12, "Chest", z = -0.008 }, { 1.62, 0.11, 0.115, "Head", z = -0.008 } }, { sides = 6, color = P.shade(P.white, 0.92) }),
  B.on("Head", {
    S.polygon { path = { { 0, 1.712, 0.109 }, { 0, 1.661, 0.136 }, { 0.019, 1.655, 0.108 } }, mirror = true, color = P.shade(P.white, 0.97) },
    S.polygon { path = { { 0, 1.661, 0.136 }, { -0.019, 1.655, 0.108 }, { 0.019, 1.655, 0.108 } }, color = P.shade(P.white, 0.85) },
    S.box { position = { 0.105, 1.685, -0.005 }, rotation = { -10, -20, 0 }, size = { 0.018, 0.05, 0.03 }, mirror = true },
  }),
}

return bundle {
  skin = skin,
  head = slot({}, head, { overlays = { tinted("face_oval", P.skin) } }),
  eyes_male = eyes(1.713, 0.002), eyes_female = eyes(1.716, 0.008),
  mouth_male = mouth(0.004, P.mix(P.bark, P.red, 0.35)), mouth_female = mouth(0.009, P.mix(P.red, P.rose, 0.3)),
  brows_male = slot({}, {}, { overlays = { tinted("brows_level", P.bark) } }),
  brows_female = slot({}, {}, { overlays = { tinted("brows_fine", P.bark) } }),
  marking = slot {},
  torso = clothing(plain.torso), hands = clothing(plain.gloves), legs = clothing(plain.trousers), feet = clothing(plain.boots),
  sash = slot(plain.sash()),
}
