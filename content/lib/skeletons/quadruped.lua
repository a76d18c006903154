-- The skeleton of every four-legged beast, in the proportions of a horse, a wolf, a bear, a deer, a hare and a dragon.
local skeleton = require "lib/skeletons/skeleton"

local SPINE = {
  { "Hips", "Position" }, { "Spine", "Hips" }, { "Chest", "Spine" }, { "Neck", "Chest" }, { "UpperNeck", "Neck" },
  { "Head", "UpperNeck" }, { "Jaw", "Head" }, { "Tail1", "Hips" }, { "Tail2", "Tail1" }, { "Tail3", "Tail2" },
}
-- From the shoulder or hip down: elbow or stifle, wrist or hock, and the joint above the hoof or paw.
local LEG = { "UpperLeg", "LowerLeg", "Cannon", "Foot" }

-- Positions are { height, forward }; a leg also has `x`, its distance from the middle.
local function quadruped(shape)
  local s = skeleton.new()
  for _, link in ipairs(SPINE) do
    local at = shape[link[1]]
    s:bone(link[1], link[2], { 0, at[1], at[2] })
  end
  for _, side in ipairs { { "Left", -1 }, { "Right", 1 } } do
    for _, pair in ipairs { { "Front", "Chest", -1 }, { "Hind", "Hips", 1 } } do
      local leg, name, parent = shape[pair[1]], side[1] .. pair[1], pair[2]
      for i, part in ipairs(LEG) do
        s:bone(name .. part, parent, { leg.x * side[2], leg[i][1], leg[i][2] })
        parent = name .. part
      end
      s:limb { name = name, tip = name .. "Cannon", bend = { 0, 0, pair[3] }, reach = { 0, -1, 0 } }
    end
  end
  s:socket("MouthSocket", "Head", { 0, shape.mouth[1], shape.mouth[2] })
  s.tail_tip = { 0, shape.tail_tip[1], shape.tail_tip[2] }
  return s
end

local horse = quadruped {
  Hips = { 1.28, -0.52 }, Spine = { 1.24, -0.05 }, Chest = { 1.24, 0.40 },
  Neck = { 1.36, 0.66 }, UpperNeck = { 1.66, 0.90 }, Head = { 1.92, 1.10 }, Jaw = { 1.78, 1.18 }, mouth = { 1.55, 1.52 },
  Tail1 = { 1.42, -0.84 }, Tail2 = { 1.24, -1.02 }, Tail3 = { 0.94, -1.08 }, tail_tip = { 0.60, -1.08 },
  Front = { x = 0.17, { 1.22, 0.60 }, { 0.88, 0.44 }, { 0.47, 0.50 }, { 0.14, 0.50 } },
  Hind = { x = 0.18, { 1.24, -0.60 }, { 0.90, -0.42 }, { 0.54, -0.70 }, { 0.14, -0.66 } },
}
-- The top of the seat; the barrel below it is 0.56 wide. Takes no skin: it rises and falls with the back but stays
-- level, so a rider hung below it stays in the saddle and upright.
horse:bone("Saddle", "Spine", { 0, 1.52, 0.05 })
-- Where the rider's root is when seated, and where the mounting clips start.
horse:socket("RiderLink", "Saddle", { 0, 0.64, 0.05 })
horse:socket("LeftMountSpot", "Saddle", { -0.75, 0, 0.05 }, { 0, 90, 0 })
horse:socket("RightMountSpot", "Saddle", { 0.75, 0, 0.05 }, { 0, -90, 0 })

local wolf = quadruped {
  Hips = { 0.66, -0.32 }, Spine = { 0.67, -0.02 }, Chest = { 0.66, 0.24 },
  Neck = { 0.70, 0.38 }, UpperNeck = { 0.76, 0.49 }, Head = { 0.82, 0.60 }, Jaw = { 0.76, 0.66 }, mouth = { 0.76, 0.88 },
  Tail1 = { 0.70, -0.46 }, Tail2 = { 0.62, -0.61 }, Tail3 = { 0.50, -0.73 }, tail_tip = { 0.37, -0.82 },
  Front = { x = 0.10, { 0.62, 0.33 }, { 0.42, 0.22 }, { 0.17, 0.28 }, { 0.05, 0.29 } },
  Hind = { x = 0.10, { 0.63, -0.35 }, { 0.42, -0.23 }, { 0.22, -0.42 }, { 0.05, -0.40 } },
}

-- Heavy and low in the croup, with a hump over the shoulders, a short neck and a head carried low. It walks on the
-- soles of its feet, so its hocks and wrists sit close to the ground.
local bear = quadruped {
  Hips = { 0.92, -0.50 }, Spine = { 0.98, -0.08 }, Chest = { 1.00, 0.30 },
  Neck = { 0.98, 0.56 }, UpperNeck = { 0.94, 0.72 }, Head = { 0.90, 0.88 }, Jaw = { 0.80, 0.96 }, mouth = { 0.80, 1.18 },
  Tail1 = { 0.90, -0.78 }, Tail2 = { 0.86, -0.84 }, Tail3 = { 0.82, -0.88 }, tail_tip = { 0.78, -0.90 },
  Front = { x = 0.22, { 0.82, 0.40 }, { 0.46, 0.40 }, { 0.16, 0.42 }, { 0.07, 0.46 } },
  Hind = { x = 0.22, { 0.84, -0.58 }, { 0.50, -0.48 }, { 0.16, -0.66 }, { 0.07, -0.56 } },
}

-- Tall and light: long legs under a short, deep body, and the head carried high on a long neck.
local deer = quadruped {
  Hips = { 1.0, -0.42 }, Spine = { 1.0, -0.06 }, Chest = { 0.98, 0.28 },
  Neck = { 1.06, 0.44 }, UpperNeck = { 1.3, 0.58 }, Head = { 1.5, 0.68 }, Jaw = { 1.42, 0.76 }, mouth = { 1.36, 0.92 },
  Tail1 = { 1.06, -0.56 }, Tail2 = { 1.02, -0.62 }, Tail3 = { 0.96, -0.65 }, tail_tip = { 0.9, -0.66 },
  Front = { x = 0.11, { 0.96, 0.36 }, { 0.68, 0.28 }, { 0.36, 0.32 }, { 0.08, 0.32 } },
  Hind = { x = 0.11, { 1.0, -0.46 }, { 0.72, -0.32 }, { 0.44, -0.52 }, { 0.08, -0.48 } },
}

-- Small and crouched, on long hind feet that reach well forward under it.
local hare = quadruped {
  Hips = { 0.27, -0.14 }, Spine = { 0.27, -0.02 }, Chest = { 0.23, 0.1 },
  Neck = { 0.25, 0.15 }, UpperNeck = { 0.29, 0.18 }, Head = { 0.32, 0.21 }, Jaw = { 0.29, 0.25 }, mouth = { 0.28, 0.3 },
  Tail1 = { 0.25, -0.21 }, Tail2 = { 0.26, -0.23 }, Tail3 = { 0.27, -0.24 }, tail_tip = { 0.28, -0.24 },
  Front = { x = 0.04, { 0.19, 0.11 }, { 0.12, 0.1 }, { 0.05, 0.12 }, { 0.015, 0.13 } },
  Hind = { x = 0.06, { 0.23, -0.15 }, { 0.15, -0.07 }, { 0.08, -0.2 }, { 0.015, -0.12 } },
}

-- Eleven metres from snout to tail, the head more than twice a man's height. Its wings are folded at rest along its
-- flanks: shoulder, elbow raised high behind it, wrist, and the tip trailing by the hind legs.
local dragon = quadruped {
  Hips = { 2.2, -1.5 }, Spine = { 2.4, 0.0 }, Chest = { 2.35, 1.4 },
  Neck = { 2.75, 2.2 }, UpperNeck = { 3.55, 3.0 }, Head = { 4.25, 3.55 }, Jaw = { 4.02, 3.78 }, mouth = { 3.95, 4.95 },
  Tail1 = { 2.2, -2.5 }, Tail2 = { 1.85, -4.0 }, Tail3 = { 1.3, -5.5 }, tail_tip = { 0.35, -9.6 },
  Front = { x = 0.85, { 2.15, 1.5 }, { 1.2, 1.4 }, { 0.45, 1.62 }, { 0.15, 1.68 } },
  Hind = { x = 0.95, { 2.05, -1.6 }, { 1.25, -1.05 }, { 0.55, -1.9 }, { 0.15, -1.8 } },
}
dragon:bone("Tail4", "Tail3", { 0, 0.85, -7.0 })
dragon:bone("Tail5", "Tail4", { 0, 0.5, -8.4 })
for _, side in ipairs { { "Left", -1 }, { "Right", 1 } } do
  local x = side[2]
  dragon:bone(side[1] .. "Wing1", "Chest", { 0.6 * x, 3.0, 1.0 })
  dragon:bone(side[1] .. "Wing2", side[1] .. "Wing1", { 1.25 * x, 4.1, -0.7 })
  dragon:bone(side[1] .. "Wing3", side[1] .. "Wing2", { 1.2 * x, 3.45, -2.9 })
end
dragon.wing_tip = { 1.35, 2.3, -4.8 }

return { horse = horse, wolf = wolf, bear = bear, deer = deer, hare = hare, dragon = dragon }
