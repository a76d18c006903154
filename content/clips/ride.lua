-- The rider's root hangs from the horse's saddle, which carries it up and down; these clips add what the body does.
local V = require "lib/motion/vector"
local biped = require "lib/motion/biped"
local both = require("lib/motion/casts").both
local horse = require("lib/skeletons/quadruped").horse

local NONE = { 0, 0, 0 }
local STIRRUP = { 0.37, 0.3, 0.2 }
local SEATED = V.merge(biped.STANDING, { hips = NONE, chest = { 3, 0, 0 } }, both {
  rightFoot = STIRRUP, rightAnkle = { -8, 16, 0 }, rightKnee = { 0.62, 0, 0.8 }, right = { 0.1, -0.36, 0.33 },
})
local seated = { pose = SEATED }

-- Leaning forward by `lean`, with the seat `rise` out of the saddle and the hands following the horse's head.
local function posture(lean, rise, rein)
  return V.merge(both { right = { 0.1, -0.36 + 0.003 * lean, 0.33 - 0.002 * lean + rein } }, {
    hips = { 0, rise, -0.002 * lean }, pelvis = { 0.5 * lean, 0, 0 }, chest = { 3 + lean, 0, 0 }, head = { 0.1 * lean, 0, 0 },
  })
end

local function riding(length, beats, spec)
  return biped.cycle(seated, { length = length, airborne = true, keys = spec.keys, pose = function(phase)
    local beat = V.wave(beats * phase, 0.4)
    local pose = posture(spec.lean + spec.rock * beat, spec.rise * (1 + 0.6 * beat), spec.rein * beat + (spec.pull or 0))
    pose.chest = V.add(pose.chest, { 0, 0.4 * (spec.look or 0), (spec.sway or 0) * V.wave(phase, 0) })
    pose.head = V.add(pose.head, { 0, spec.look or 0, 0 })
    return pose
  end })
end

-- Mounting and leaving are laid out beside the horse's left flank, in the horse's space: { root, yaw, left foot, right
-- foot } and the rest of a pose. `seen_from` turns that into the space of a clip that starts at `origin`, facing `yaw`.
local SEAT, SPOT = horse:at "RiderLink", horse:at "LeftMountSpot"
local LEFT_STIRRUP, RIGHT_STIRRUP = V.add(SEAT, { -STIRRUP[1], STIRRUP[2], STIRRUP[3] }), V.add(SEAT, STIRRUP)

local function seen_from(origin, yaw, moments)
  local function place(point) return V.yawed(V.add(point, origin, -1), -yaw) end
  return map(moments, function(key)
    local root, turned = place(key.at), key.yaw - yaw
    local pose = V.merge(key, { root = { root[1], root[2], root[3], turned } })
    pose.at, pose.yaw = nil, nil
    for _, side in ipairs { "left", "right" } do
      pose[side .. "Foot"] = place(key[side .. "Foot"])
      pose[side .. "Ankle"] = V.add(key[side .. "Ankle"] or NONE, { 0, turned, 0 })
      pose[side .. "Knee"] = V.yawed(key[side .. "Knee"] or NONE, turned)
    end
    return pose
  end)
end

local function on_ground(yaw)
  local function foot(name) return V.add(SPOT, V.yawed(biped.STANDING[name], yaw)) end
  return V.merge(biped.STANDING, { at = SPOT, yaw = yaw, leftFoot = foot "leftFoot", rightFoot = foot "rightFoot" })
end
local IN_SADDLE = V.merge(SEATED, { at = SEAT, yaw = 0, leftFoot = LEFT_STIRRUP, rightFoot = RIGHT_STIRRUP })
local STEPPING_UP = {
  at = SPOT, yaw = 80, leftFoot = LEFT_STIRRUP, rightFoot = on_ground(90).rightFoot, leftKnee = { -0.6, 1, 0.3 },
  hips = { 0, -0.06, 0 }, chest = { 6, 0, 0 }, left = { -0.24, 0.14, 0.5 }, right = { 0.2, 0.12, 0.52 },
}
local IN_STIRRUP = {
  at = { -0.52, 0.78, 0.08 }, yaw = 62, leftFoot = LEFT_STIRRUP, rightFoot = { -0.62, 0.95, -0.3 }, rightAnkle = { 50, 0, 0 },
  hips = NONE, pelvis = { 20, 0, 0 }, chest = { 38, 0, 0 }, head = { 14, 0, 0 },
  left = { -0.2, -0.45, 0.2 }, right = { 0.14, -0.48, 0.2 },
}
local LEG_OVER = V.merge(IN_STIRRUP, {
  at = { -0.22, 0.82, 0.06 }, yaw = 24, rightFoot = { 0.22, 1.68, -0.72 }, rightAnkle = { 80, 0, 0 }, rightKnee = { 0.8, -0.3, 0.2 },
  pelvis = { 48, 10, 16 }, chest = { 52, 0, 4 },
})
local ASTRIDE = V.merge(IN_SADDLE, posture(24, 0, 0), {
  at = { -0.04, 0.74, 0.05 }, yaw = 4, rightFoot = { 0.52, 1.2, -0.12 }, rightAnkle = { 35, 10, 0 },
})

local function moment(time, pose, ...) return V.merge(pose, { time, ... }) end

-- The root rests at both ends, so that no blend takes anything off the way to the seat.
local MOUNTING = seen_from(SPOT, 90, {
  moment(0, on_ground(90), "OnHorseMountingStart"), moment(0.12, on_ground(90)),
  moment(0.38, STEPPING_UP, "OnPlayHorseMountSound"), moment(0.66, IN_STIRRUP), moment(0.88, LEG_OVER),
  moment(1.06, ASTRIDE), moment(1.24, IN_SADDLE, "OnHorseMounted"), moment(1.45, IN_SADDLE),
})
local LANDING = V.merge(on_ground(0), { hips = { 0, -0.2, 0 }, chest = { 18, 0, 0 } })
local DISMOUNTING = seen_from(SEAT, 0, {
  moment(0, IN_SADDLE, "OnHorseDismountingStart"), moment(0.12, IN_SADDLE), moment(0.3, ASTRIDE), moment(0.48, LEG_OVER),
  moment(0.68, V.merge(IN_STIRRUP, { yaw = 40 })), moment(0.92, V.merge(LANDING, { hips = { 0, -0.05, 0 } })),
  moment(1.02, LANDING, "OnHorseDismounted"), moment(1.25, on_ground(0)),
})

local function crossing(keys)
  return biped.keyed(seated, { length = keys[#keys][1], keys = keys, planted = true, airborne = true, to = false })
end

local WALKING = { lean = 2, rock = 1.5, rise = 0, rein = 0.015, sway = 1.5 }

return bundle {
  mount_left = crossing(MOUNTING),
  mount_right = crossing(biped.mirror_all(MOUNTING)),
  dismount = crossing(DISMOUNTING),
  idle = riding(4, 1, { lean = 0, rock = 1.2, rise = 0, rein = 0.005, keys = { { 3, "OnPlayHorseRidingIdleSound" } } }),
  walk = riding(0.85, 2, WALKING),
  trot = riding(0.56, 2, { lean = 9, rock = 2, rise = 0.018, rein = 0.012 }),
  gallop = riding(0.46, 1, { lean = 34, rock = 4, rise = 0.05, rein = 0.05, keys = { { 0.2, "OnPlayHorseRidingGallopSound" } } }),
  back = riding(1, 2, V.merge(WALKING, { lean = -8, pull = -0.12 })),
  turn_left = riding(0.8, 2, V.merge(WALKING, { look = -35 })),
  turn_right = riding(0.8, 2, V.merge(WALKING, { look = 35 })),
  swim = riding(1, 1, { lean = 16, rock = 2, rise = 0, rein = 0.02 }),
  jump = biped.keyed(seated, { length = 0.9, airborne = true, from = posture(25, 0.04, 0), to = posture(12, 0.02, 0), keys = {
    moment(0.25, posture(48, 0.1, 0.08)), moment(0.65, posture(4, 0.04, 0.06)),
  } }),
}
