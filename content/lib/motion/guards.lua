-- Meeting a blow with the shield, for the hero's parries and the bandit's blocks.
local V = require "lib/motion/vector"
local biped = require "lib/motion/biped"
local stance = require("lib/motion/stances").sword

local guards = {}

guards.RAISED = { left = { -0.08, -0.08, 0.43 }, leftAim = { -0.1, 0.1, 1 }, leftEdge = { 0, 1, 0 }, leftElbow = { -1, -0.3, 0 } }

-- Named after the attacker's stroke: one from his right arrives on the defender's left.
local MEETING = {
  right = { left = { -0.28, -0.02, 0.42 }, leftAim = { -0.55, 0.25, 0.8 }, chest = { 12, 8, 4 } },
  left = { left = { 0.12, -0.04, 0.46 }, leftAim = { 0.45, 0.2, 0.85 }, chest = { 12, 44, -4 } },
  high = { left = { -0.04, 0.22, 0.38 }, leftAim = { 0, 0.75, 0.65 }, leftEdge = { 0, 0.65, -0.75 }, chest = { 6, 26, 0 } },
}

-- prefix_right, prefix_left and prefix_high: the shield is up within 0.12 s, and gives way at `impact`.
function guards.clips(prefix, event, impact)
  local clips = {}
  for name, meeting in pairs(MEETING) do
    local braced = V.merge(guards.RAISED, { hips = { 0, -0.14, 0 }, head = { 10, 0, 0 }, right = { 0.36, -0.32, -0.04 } }, meeting)
    local shaken = V.merge(braced, {
      hips = { 0, -0.19, -0.07 }, left = V.add(braced.left, braced.leftAim, -0.09), chest = V.add(braced.chest, { -7, 0, 0 }),
    })
    clips[prefix .. name] = biped.keyed(stance, {
      length = impact + 0.5,
      keys = { { 0, event }, V.merge(braced, { 0.12 }), V.merge(braced, { impact }), V.merge(shaken, { impact + 0.07 }),
               V.merge(braced, { impact + 0.24 }) },
    })
  end
  return clips
end

return guards
