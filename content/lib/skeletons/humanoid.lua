-- The skeleton of every man and woman: 1.8 m tall, standing with the arms hanging a little away from the body.
-- The hands are loose fists with the thumb forward and the palm toward the thigh.
local s = require("lib/skeletons/skeleton").new()

s:bone("Hips", "Position", { 0, 0.98, 0 })
s:bone("Spine", "Hips", { 0, 1.08, 0 })
s:bone("Chest", "Spine", { 0, 1.26, 0 })
s:bone("Neck", "Chest", { 0, 1.50, 0 })
s:bone("Head", "Neck", { 0, 1.58, 0 })
s:bone("Jaw", "Head", { 0, 1.62, 0.02 })
-- Takes no skin. Every clip keeps its +Z on the figure's forward, however the chest twists: aim with it.
s:bone("AimPoint", "Chest", { 0, 1.45, 0 })

for _, side in ipairs { { "Left", -1 }, { "Right", 1 } } do
  local name, x = side[1], side[2]
  s:bone(name .. "Shoulder", "Chest", { 0.05 * x, 1.44, 0 })
  s:bone(name .. "UpperArm", name .. "Shoulder", { 0.20 * x, 1.44, 0 })
  s:bone(name .. "Forearm", name .. "UpperArm", { 0.24 * x, 1.15, 0 })
  s:bone(name .. "Hand", name .. "Forearm", { 0.276 * x, 0.89, 0 })
  s:bone(name .. "UpperLeg", "Hips", { 0.10 * x, 0.93, 0 })
  s:bone(name .. "LowerLeg", name .. "UpperLeg", { 0.10 * x, 0.51, 0 })
  s:bone(name .. "Foot", name .. "LowerLeg", { 0.10 * x, 0.09, 0 })
  s:bone(name .. "Toes", name .. "Foot", { 0.10 * x, 0.02, 0.13 })
  s:limb { name = name .. "Arm", tip = name .. "Hand", bend = { 0, 0, -1 }, reach = { 0.5 * x, -0.3, 1 }, shrug = 0.2,
           twist = 0.6 }
  s:limb { name = name .. "Leg", tip = name .. "Foot", bend = { 0, 0, 1 }, reach = { 0, -1, 0.3 } }
  -- The middle of the fist: swords, staffs, fist triggers, a spell in the hand.
  s:socket(name .. "HandSocket", name .. "Hand", { 0.28 * x, 0.815, 0 })
end

-- The sockets are turned to suit the items (docs/animation.md), which therefore need no offsets of their own.
s:socket("ShieldSocket", "LeftHand", { -0.345, 0.93, 0 }, { 0, -90, -90 })
s:socket("BowSocket", "LeftHand", { -0.28, 0.815, 0 }, { 90, 0, 0 })
s:socket("StringSocket", "RightHand", { 0.27, 0.80, 0 }, { 90, 0, 0 })
s:socket("RifleSocket", "RightHand", { 0.28, 0.815, 0 }, { 60, 0, 0 })

s:socket("LeftHipHolster", "Hips", { -0.20, 1.04, 0.15 }, { 42, 186, 0 })
s:socket("RightHipHolster", "Hips", { 0.20, 1.04, 0.15 }, { 42, 174, 0 })
s:socket("BookHolster", "Hips", { -0.23, 0.93, -0.04 }, { 90, 0, 90 })
s:socket("BackHolster", "Chest", { 0.20, 1.60, -0.17 }, { 66, -90, 0 })
s:socket("StaffHolster", "Chest", { 0.02, 1.22, -0.17 }, { -66, 90, 0 })
s:socket("BowHolster", "Chest", { -0.02, 1.24, -0.22 }, { -28, -90, 0 })
s:socket("RifleHolster", "Chest", { 0.17, 1.52, -0.19 }, { 62, -90, 0 })
s:socket("ShieldHolster", "Chest", { 0, 1.22, -0.23 }, { -4, 180, 0 })
s:socket("QuiverSocket", "Chest", { 0.06, 1.27, -0.17 }, { -70, 90, 0 })
s:socket("MouthSocket", "Head", { 0, 1.625, 0.11 })

-- Where the sole touches the ground, behind and ahead of the ankle.
s.heel, s.toe = -0.06, 0.21

return s
