local V = require "lib/motion/vector"
local biped = require "lib/motion/biped"
local swing = require "lib/motion/swing"
local stance = require("lib/motion/stances").fists

local AT = 0.22

-- `hand` is 0 for the right fist and 1 for the left. The blow goes low enough to meet a wolf's head.
local function punch(hand, wound, landed)
  local travel, steps = swing.advance({ { at = AT + 0.02 } }, 0.5)
  landed = V.merge({ hips = { 0, -0.2, 0.13 }, head = { 6, 0, 0 } }, landed)
  return biped.keyed(stance, { length = 0.6, steps = steps, curves = { AutoAimWeight = 1 }, parts = { travel, {
    V.merge(wound, { AT - 0.1, { "OnPlayerMeleeAttackBegin", hand }, "OnPlayAttackSound" }),
    V.merge(landed, { AT }), V.merge(landed, { AT + 0.06 }),
    { AT + 0.13, { "OnPlayerMeleeAttackEnd", hand } },
  } } })
end

return bundle(V.merge(
  require("lib/motion/fighter").clips(stance),
  require "lib/motion/warrior"(stance),
  require("lib/motion/ranger").casts(stance),
  require("lib/motion/mage").casts(stance),
  {
    attack_1 = punch(0, { chest = { 6, 42, 0 }, right = { 0.26, -0.18, 0 } }, {
      chest = { 22, -42, 0 }, pelvis = { 8, -8, 0 }, right = { 0.02, -0.2, 0.74 }, left = { -0.2, -0.12, 0.1 },
      rightElbow = { 0.6, -0.2, 0 }, rightAnkle = { 30, 14, 0 },
    }),
    attack_2 = punch(1, { chest = { 8, -16, 0 }, left = { -0.28, -0.18, 0.1 } }, {
      chest = { 22, 50, 0 }, pelvis = { 8, 34, 0 }, left = { -0.02, -0.2, 0.75 }, right = { 0.18, -0.12, 0.08 },
      leftElbow = { -0.6, -0.2, 0 },
    }),
  }
))
