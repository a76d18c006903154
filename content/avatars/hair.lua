-- Hair and beards, each in its overlay's colour. Saves name these by path.

local S, B = require "lib/shapes", require "lib/figure/body"

local function slot(...) return AvatarSlot { slotAsset = SlotAsset { painted = { ... } } } end
local function on_head(...) return B.on("Head", { ... }) end

local function cap(low, slack, hang) return B.shell { low = low, slack = slack, hang = hang } end

local function lock(path, radii, mirror)
  return S.tube { path = path, radii = radii, sides = 5, vary = 0.08, mirror = mirror }
end

local SHORT = { 1.775, 1.765, 1.69, 1.64, 1.61 }
local FRINGE = lock({ { -0.04, 1.825, 0.07 }, { 0.02, 1.79, 0.112 }, { 0.085, 1.745, 0.085 } }, { 0.04, 0.032, 0.006 })

local function jaw(slack)
  return B.shell { low = { 1.565, 1.565, 1.6 }, high = { 1.612, 1.645, 1.69 }, corners = 3, slack = slack }
end

local MOUSTACHE = on_head(lock({ { 0, 1.644, 0.118 }, { 0.028, 1.638, 0.115 }, { 0.046, 1.615, 0.105 } }, { 0.009, 0.011, 0.004 }, true))

return bundle {
  hair_stubble = slot(cap({ 1.79, 1.775, 1.7, 1.65, 1.63 }, 0.003)),
  hair_short = slot(cap(SHORT, 0.016), on_head(FRINGE)),
  hair_wild = slot(cap(SHORT, 0.014), on_head(S.each(9, function(i)
    return S.cone {
      position = { 0, 1.77, -0.005 }, rotation = { i % 3 == 0 and 18 or 48, i * 81, 0 }, radius = 0.075, height = 0.165, sides = 4, vary = 0.1, seed = i,
    }
  end))),
  hair_long = slot(cap({ 1.78, 1.74, 1.55, 1.5, 1.47 }, 0.02, true), on_head(FRINGE)),
  hair_bob = slot(cap({ 1.75, 1.735, 1.6, 1.6, 1.6 }, 0.022, true)),
  hair_tail = slot(cap(SHORT, 0.013), on_head(FRINGE,
    lock({ { 0, 1.77, -0.09 }, { 0, 1.79, -0.15 }, { 0, 1.7, -0.19 }, { 0, 1.53, -0.17 } }, { 0.025, 0.04, 0.048, 0.006 }))),
  hair_knot = slot(cap(SHORT, 0.011), on_head(S.blob { position = { 0, 1.85, -0.065 }, radius = 0.058, detail = 0 })),
  hair_braids = slot(cap({ 1.785, 1.745, 1.66, 1.62, 1.6 }, 0.015), on_head(
    lock({ { 0.095, 1.7, -0.02 }, { 0.12, 1.62, 0.02 }, { 0.112, 1.55, 0.06 }, { 0.1, 1.49, 0.1 } }, { 0.032, 0.03, 0.026, 0.008 }, true))),

  beard_stubble = slot(),
  beard_short = slot(jaw(0.007), MOUSTACHE),
  beard_goatee = slot(MOUSTACHE, on_head(lock({ { 0, 1.606, 0.09 }, { 0, 1.57, 0.095 }, { 0, 1.53, 0.11 } }, { 0.026, 0.028, 0.004 }))),
  beard_full = slot(jaw(0.013), MOUSTACHE, on_head(
    lock({ { 0, 1.6, 0.06 }, { 0, 1.55, 0.085 }, { 0, 1.45, 0.135 } }, { 0.07, 0.062, 0.006 }))),
}
