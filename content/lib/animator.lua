-- Builders for animator controllers; docs/animation.md shows them in use.
local args = require "lib/args"
local A = {}

-- The unnamed entries of a state or machine are sorted by what they are.
local LISTS = { state = "states", machine = "states", go = "transitions", entry = "entries" }
local kinds = setmetatable({}, { __mode = "k" })

local function made(kind, value)
  kinds[value] = kind
  return value
end

local function sort_into(node, entries)
  for _, entry in ipairs(entries) do
    local kind = kinds[entry]
    if kind == "motion" or type(entry) == "string" or (entry and entry.__class == "AnimationClip") then
      node.motion = entry
    elseif entry and not kind and not entry.__class then
      sort_into(node, entry)
    elseif entry then
      local list = LISTS[kind] or "behaviours"
      node[list] = node[list] or {}
      table.insert(node[list], entry)
    end
  end
end

local function node_builder(kind)
  return function(name)
    return function(body)
      local node = { name = name }
      for key, value in pairs(body) do
        if type(key) == "string" then node[key == "clip" and "motion" or key] = value end
      end
      sort_into(node, body)
      return made(kind, node)
    end
  end
end

A.state, A.machine, A.layer = node_builder "state", node_builder "machine", node_builder "layer"

function A.go(from, to, conditions, options)
  return made("go", with(options or {}, { from = from, to = to, when = conditions }))
end

function A.entry(to, conditions) return made("entry", { to = to, when = conditions }) end

function A.blend(parameter, motions, damping)
  local children = {}
  for value, motion in pairs(motions) do children[#children + 1] = { value, 0, motion } end
  table.sort(children, function(a, b) return a[1] < b[1] end)
  return made("motion", { x = parameter, damping = damping, children = children })
end

function A.blend2d(x, y, children, damping)
  return made("motion", { x = x, y = y, damping = damping, children = children })
end

-- A stance's idle, walks and runs over "MoveHorizontal" and "MoveVertical". These are a stick's deflection, full tilt
-- being a run, or with `options.metres` a velocity. `options.damping` is as for any blend.
function A.strafe(stance, options)
  args.check(options, "A.strafe", "metres damping")
  options = options or {}
  local fighter, set = require "lib/motion/fighter", "clips/" .. stance .. "/"
  local children = { { 0, 0, set .. "idle" } }
  for _, direction in ipairs(fighter.DIRECTIONS) do
    local name, heading, run_speed = direction[1], math.rad(direction[2]), direction[4]
    local function add(gait, distance)
      children[#children + 1] = { distance * math.sin(heading), distance * math.cos(heading), set .. gait .. name }
    end
    add("walk_", options.metres and fighter.WALK_SPEED or 0.4)
    add("run_", options.metres and run_speed or 1)
  end
  return A.blend2d("MoveHorizontal", "MoveVertical", children, options.damping)
end

-- The animator of a lid or a door that swings open on "Open" and shut on "Close". `swing(from, to, event)` makes its
-- clip from one angle to another, with `event` at its end; it opens to `angle` with `opened` and shuts with `closed`.
function A.hinged(swing, angle, opened, closed)
  return AnimatorController { layers = { A.layer "Base" {
    A.state "Shut" { clip = swing(0, 0) },
    A.state "Opening" { clip = swing(0, angle, opened) },
    A.state "Closing" { clip = swing(angle, 0, closed) },
    A.go({ "Shut", "Closing" }, "Opening", "Open", { blend = 0 }),
    A.go("Opening", "Closing", "Close", { blend = 0 }),
  } } }
end

return A
