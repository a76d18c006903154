-- What is laid over the skin: builds, faces, brows and markings. Saves name these by path.

local P, S, B = require "lib/palette", require "lib/shapes", require "lib/figure/body"

local function skin(morphs) return OverlayAsset { paint = P.white, morphs = morphs } end
local function drawn(...) return OverlayAsset { shapes = { ... } } end

--- A brow from its inner end to its outer one, each { x, y, thickness }.
local function brows(inner, outer)
  return drawn(B.patch({
    { inner[1], inner[2] }, { outer[1], outer[2] }, { outer[1], outer[2] + outer[3] }, { inner[1], inner[2] + inner[3] },
  }, P.white, { mirror = true, lift = 0.006 }))
end

local function stroke(x1, y1, x2, y2, width, color, mirror)
  return B.patch({ { x1, y1 }, { x1 + width, y1 }, { x2 + width, y2 }, { x2, y2 } }, color, { mirror = mirror, lift = 0.002 })
end

local function freckle(x, y) return stroke(x, y, x, y + 0.005, 0.005, P.shade(P.wood, 1.05), true) end

return bundle {
  paint = OverlayAsset { paint = P.white },

  body_even = skin {},
  body_lean = skin {
    { center = { 0, 1.25, 0 }, reach = { 0.26, 0.35, 0.3 }, grow = { -0.12, 0, -0.14 } },
    { center = { 0.23, 1.25, 0 }, reach = { 0.14, 0.4, 0.2 }, grow = { -0.15, 0, -0.15 }, mirror = true },
  },
  body_strong = skin {
    { center = { 0, 1.38, 0 }, reach = { 0.45, 0.25, 0.4 }, grow = { 0.1, 0, 0.16 } },
    { center = { 0.23, 1.28, 0 }, reach = { 0.16, 0.38, 0.22 }, grow = { 0.28, 0, 0.28 }, mirror = true },
  },

  face_oval = skin {},
  face_round = skin { { center = { 0, 1.64, 0.03 }, reach = { 0.22, 0.09, 0.25 }, grow = { 0.18, -0.1, 0.03 } } },
  face_sharp = skin { { center = { 0, 1.58, 0.06 }, reach = { 0.2, 0.09, 0.16 }, grow = { -0.2, 0, 0 }, move = { 0, -0.012, 0.006 } } },

  brows_level = brows({ 0.02, 1.727, 0.011 }, { 0.072, 1.729, 0.007 }),
  brows_stern = brows({ 0.016, 1.719, 0.015 }, { 0.075, 1.733, 0.012 }),
  brows_fine = brows({ 0.023, 1.731, 0.006 }, { 0.071, 1.734, 0.003 }),
  brows_kind = brows({ 0.02, 1.735, 0.01 }, { 0.073, 1.726, 0.007 }),

  marking_none = drawn(),
  marking_freckles = drawn(freckle(0.036, 1.672), freckle(0.05, 1.678), freckle(0.058, 1.666), freckle(0.045, 1.661)),
  marking_scar = drawn(stroke(0.058, 1.655, 0.042, 1.755, 0.006, P.mix(P.red, P.rose, 0.4))),
  marking_woad = drawn(stroke(0.04, 1.65, 0.036, 1.684, 0.009, P.blue, true), stroke(0.056, 1.655, 0.053, 1.684, 0.009, P.blue, true)),
  marking_sun = drawn(B.patch({ { 0, 1.738 }, { 0.012, 1.754 }, { 0, 1.77 }, { -0.012, 1.754 } }, P.gold)),
}
