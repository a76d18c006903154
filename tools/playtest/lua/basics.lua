-- The driver's functions that are best written in Lua. Every file of this folder runs before the script.

os = { getenv = getenv }

-- Runs frames until `condition` gives a value, and gives that. `what` names it in the failure.
function wait_until(condition, seconds, what)
  local deadline = now() + (seconds or 10)
  while true do
    local result = condition()
    if result then return result end
    if now() >= deadline then error("timed out waiting for " .. (what or "a condition"), 2) end
    wait_frames(1)
  end
end

local function tap(down, up)
  return function(name)
    down(name)
    wait_frames(1)
    up(name)
    wait_frames(1)
  end
end

press, tap_key = tap(hold, release), tap(key_down, key_up)

function stats()
  local result = frame_stats()
  for name, value in pairs(draw_stats()) do result[name] = value end
  return result
end

-- What the file `path`.lua, relative to the script, returns.
local modules = {}
function require(path)
  modules[path] = modules[path] or assert(load(read_beside_script(path .. ".lua"), "@" .. path .. ".lua"))() or true
  return modules[path]
end
