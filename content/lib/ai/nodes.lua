-- Short ways to write the nodes that every tree uses; docs/ai.md explains the nodes themselves.
local N = {}

-- Runs the nodes in turn for as long as the condition holds.
function N.during(condition)
  return function(nodes) return Guard(with(nodes, { condition = condition })) end
end

-- Runs the nodes to their end once the condition holds.
function N.once(condition)
  return function(nodes) return Guard(with(nodes, { condition = condition, latch = true })) end
end

-- The same as a step of a sequence, which goes on either way.
function N.if_(condition)
  return function(nodes) return Succeed { N.once(condition)(nodes) } end
end

-- Runs the nodes so many times in a hundred, and otherwise fails.
function N.chance(percent)
  return function(nodes) return RandomChanceConstraint { Chance = 99 - percent, Invert { Sequence(nodes) } } end
end

function N.wait(min, max) return RandomTimer { MinTime = min, MaxTime = max or min } end
function N.wait_until(condition) return Check { condition = condition, wait = true } end
N.hold = N.wait_until(false)

-- Gives the node so many seconds at most, and succeeds whatever came of it.
function N.at_most(seconds, node) return Succeed { Parallel { node, N.wait(seconds) } } end

function N.set(variable, value) return Assign { variable = variable, value = value } end
function N.send(message) return SendMessage { Message = "'" .. message .. "'" } end

-- `kind` is "Trigger", "Boolean", "Integer" or "Float".
function N.animator(kind, parameter, value)
  return SetAnimatorParameter { setting = { kind = kind, parameter = parameter, value = value } }
end

function N.keep_facing(target) return Repeater { FaceTowards { target = target } } end
-- The same for one who only waits: between turns it dozes, and thinks less often.
function N.doze_facing(target)
  return Repeater { FaceTowards { target = target }, N.at_most("random(0.5, 1)", Doze {}) }
end

return N
