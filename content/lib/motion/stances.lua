-- How a person stands with each kind of weapon. Besides what biped.lua reads, a stance has `arms` (how much the hands
-- swing in a run), `carry` (how they hold things then), `hip_yaws` (where they differ from the usual for a
-- direction), `drawn` (keys between holster and guard) and `reach` (how far a swing takes the hand from the shoulders).
local V = require "lib/motion/vector"
local biped = require "lib/motion/biped"

local FORWARD = { 0, 0, 1 }
local LOOSE, STEADY = { 0.03, 0.04, 0.11 }, { 0.01, 0.01, 0.03 }

-- Knees bent, the left side leading.
local READY = V.merge(biped.STANDING, {
  hips = { 0, -0.085, 0 }, pelvis = { 4, 24, 0 }, chest = { 9, 18, 0 }, head = { 3, 0, 0 },
  leftFoot = { -0.17, 0, 0.34 }, leftAnkle = { 0, 4, 0 }, rightFoot = { 0.26, 0, -0.1 }, rightAnkle = { 0, 38, 0 },
})

local function holster(side, socket, effector, pole)
  return { name = "holster" .. side, limb = side .. "Arm", space = socket, effector = effector or side .. "HandSocket",
           aim = FORWARD, pole = pole }
end

local function second_grip(socket, position, aim)
  return { name = "grip", limb = "LeftArm", space = socket, effector = "LeftHandSocket", position = position, aim = aim }
end

local FROM_LEFT_HIP = {
  { right = { 0, -0.24, 0.42 }, rightAim = { -0.8, -0.15, -0.55 }, chest = { 8, -8, 0 } },
  { right = { 0.3, -0.16, 0.42 }, rightAim = { -0.45, 0.85, 0.25 }, chest = { 6, 14, 0 } },
}

-- Whoever shoots side-on cannot turn the hips to the left, and backs away in that direction instead.
local SIDE_ON = { f = 10, fl = -8, l = 52, bl = 40, b = 14, br = -4 }

local stances = {}

stances.relaxed = { pose = biped.STANDING }

stances.fists = {
  pose = V.merge(READY, { right = { 0.17, -0.13, 0.22 }, left = { -0.12, -0.09, 0.37 } }),
  arms = { right = STEADY, left = STEADY },
  reach = 0.57,
}

stances.sword = {
  pose = V.merge(READY, {
    right = { 0.35, -0.38, 0.17 }, rightAim = { 0.05, 0.66, 0.75 },
    left = { -0.23, -0.3, 0.38 }, leftAim = { -0.6, 0, 0.8 }, leftEdge = { 0, 0.5, 0 }, leftElbow = { -0.6, -0.6, 0 },
  }),
  holds = { left = "ShieldSocket" },
  goals = { holster("Right", "LeftHipHolster") },
  drawn = {
    V.merge(FROM_LEFT_HIP[1], { left = { -0.4, -0.3, -0.08 }, leftAim = { -0.9, 0, -0.4 } }), FROM_LEFT_HIP[2],
  },
  carry = { right = { 0.33, -0.42, 0.14 }, rightAim = { 0.15, 0.55, 0.8 }, left = { -0.29, -0.32, 0.28 },
            leftAim = { -0.85, 0, 0.5 } },
  arms = { right = LOOSE, left = STEADY },
  reach = 0.57,
  curves = { ShieldWeight = 1 },
}

stances.dual = {
  pose = V.merge(READY, {
    chest = { 11, 10, 0 },
    right = { 0.36, -0.33, 0.18 }, rightAim = { 0.05, 0.7, 0.7 },
    left = { -0.3, -0.38, 0.32 }, leftAim = { 0.1, 0.4, 0.9 },
  }),
  goals = { holster("Right", "LeftHipHolster"), holster("Left", "RightHipHolster") },
  drawn = {
    V.merge(FROM_LEFT_HIP[1], biped.mirror(FROM_LEFT_HIP[1]), { left = { 0, -0.33, 0.4 }, chest = { 14, 0, 0 } }),
    V.merge(FROM_LEFT_HIP[2], biped.mirror(FROM_LEFT_HIP[2]), { chest = { 4, 4, 0 } }),
  },
  carry = { right = { 0.34, -0.43, 0.12 }, rightAim = { 0.25, 0.45, 0.85 }, left = { -0.34, -0.43, 0.14 },
            leftAim = { -0.25, 0.45, 0.85 } },
  arms = { right = LOOSE, left = LOOSE },
  reach = 0.57,
  dual = true,
}

stances.great = {
  pose = V.merge(READY, {
    right = { 0.12, -0.3, 0.34 }, rightAim = { 0.18, 0.78, 0.6 }, left = { -0.05, -0.38, 0.27 }, grip = 1,
  }),
  goals = { holster("Right", "BackHolster"), second_grip("RightHandSocket", { 0, 0, -0.115 }, FORWARD) },
  drawn = {
    { right = { 0.25, 0.4, 0.06 }, rightAim = { -0.2, 0.1, -1 }, chest = { -3, 12, 0 } },
    { right = { 0.16, 0.02, 0.4 }, rightAim = { 0.1, 1, 0 }, chest = { 6, 14, 0 } },
  },
  carry = { right = { 0.2, -0.25, 0.28 }, rightAim = { 0.4, 0.9, 0.1 } },
  arms = { right = STEADY, left = STEADY },
  reach = 0.5,
  two_handed = true,
}

stances.bow = {
  pose = V.merge(READY, {
    hips = { 0, -0.06, 0 }, pelvis = { 3, 30, 0 }, chest = { 6, 28, 0 },
    left = { -0.13, -0.4, 0.45 }, leftAim = { 0.2, -0.55, 0.8 }, leftEdge = { 0.5, 0.7, 0.4 },
    right = { 0.26, -0.44, 0.1 },
  }),
  holds = { left = "BowSocket", right = "StringSocket" },
  hip_yaws = SIDE_ON,
  goals = {
    V.merge(holster("Left", "BowHolster", "BowSocket", { 0, 0, -1 }), { edge = { 0, 1, 0 } }),
    { name = "quiver", limb = "RightArm", space = "QuiverSocket", effector = "StringSocket", position = { 0, 0, 0.36 },
      aim = { 0, 0, -1 } },
  },
  drawn = {
    { left = { -0.42, -0.35, -0.12 }, leftAim = { -0.5, -0.8, 0 }, leftEdge = { -0.3, 0.3, 0.6 }, chest = { 5, -12, 0 } },
    { left = { -0.34, -0.36, 0.34 }, leftAim = { 0, -0.6, 0.8 }, leftEdge = { 0, 0.8, 0.6 }, chest = { 5, 14, 0 } },
  },
  carry = { left = { -0.3, -0.44, 0.22 }, leftAim = { 0, -0.7, 0.7 }, leftEdge = { 0.15, 0.7, 0.7 },
            right = { 0.24, -0.37, 0.12 } },
  arms = { right = { 0.05, 0.08, 0.18 }, left = LOOSE },
}

stances.rifle = {
  pose = V.merge(READY, {
    hips = { 0, -0.06, 0 }, chest = { 6, 26, 0 },
    right = { 0.18, -0.34, 0.17 }, rightAim = { -0.55, 0.2, 0.8 }, rightEdge = { 0, 1, 0 }, rightElbow = { 0.5, -0.4, -0.4 },
    left = { -0.05, -0.32, 0.38 }, grip = 1,
  }),
  holds = { right = "RifleSocket" },
  hip_yaws = SIDE_ON,
  goals = { holster("Right", "RifleHolster", "RifleSocket"), second_grip("RifleSocket", { 0, -0.02, 0.28 }, { -0.4, 0, 1 }) },
  drawn = {
    { right = { 0.33, 0.26, 0.06 }, rightAim = { 0, 0.3, -1 }, rightEdge = { 0, 0, 0 }, chest = { -2, 14, 0 } },
    { right = { 0.26, -0.14, 0.3 }, rightAim = { -0.2, 0.9, 0.4 }, rightEdge = { 0, 0, 0 }, chest = { 4, 22, 0 } },
  },
  carry = { right = { 0.17, -0.33, 0.2 }, rightAim = { -0.75, 0.4, 0.5 } },
  arms = { right = STEADY, left = STEADY },
}

stances.staff = {
  pose = V.merge(READY, {
    hips = { 0, -0.05, 0 }, chest = { 4, 16, 0 },
    right = { 0.36, -0.28, 0.22 }, rightAim = { 0.02, 0.96, 0.28 }, left = { -0.22, -0.3, 0.35 },
  }),
  goals = { holster("Right", "StaffHolster", nil, { 1, 0, 0 }) },
  drawn = {
    { right = { 0.46, -0.26, -0.14 }, rightAim = { 0.45, 0.9, 0 }, chest = { 4, 30, 0 } },
    { right = { 0.44, -0.18, 0.2 }, rightAim = { 0.15, 1, 0.1 }, chest = { 2, 16, 0 } },
  },
  carry = { right = { 0.33, -0.36, 0.16 }, rightAim = { 0.08, 0.8, 0.6 }, left = { -0.24, -0.37, 0.14 } },
  arms = { right = LOOSE, left = { 0.05, 0.08, 0.18 } },
}

-- A book, or any weapon that stays where it hangs: the spell rests on the right palm.
stances.book = {
  pose = V.merge(READY, {
    hips = { 0, -0.05, 0 }, chest = { 4, 16, 0 },
    right = { 0.33, -0.24, 0.27 }, rightAim = { 0.9, 0.3, 0 }, left = { -0.2, -0.27, 0.38 },
  }),
  carry = { left = { -0.24, -0.37, 0.14 } },
  arms = { right = STEADY, left = { 0.05, 0.08, 0.18 } },
}

return stances
