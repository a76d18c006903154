-- Random clicks, drags and keys on the hero's screens log no error, lose no gear and leave nothing stuck.
-- run: --seed 1
-- run: --seed 2 --touch --fps 30
local screens = require "support/screens"

local STEPS = tonumber(os.getenv "STEPS" or 2000)
-- These would replace the hero whose gear is being counted, or lead to the menus that do.
local AVOIDED = { ["Load Game"] = true, ["Quit to Menu"] = true, ["Save Game"] = true, Options = true }
local KEYS = { "I", "K", "C", "Escape", "E", "Return", "Left", "Right", "Tab", "Q" }
local WAYS_OUT = { "OK", "Accept", "Keep", "Resume", "Close" }

math.randomseed(SEED)

local function pick(list) return list[math.random(#list)] end

local function targets()
  local list = {}
  for _, control in ipairs(controls()) do
    if not AVOIDED[control.name] and control.name ~= "Move Pad" then list[#list + 1] = control end
  end
  return list
end

local function gesture(from, to)
  pointer_down(from.x, from.y)
  if to then pointer_move(to.x, to.y) end
  if math.random(12) == 1 then tap_key(pick(KEYS)) end
  pointer_up()
end

local function step()
  local roll, list = math.random(100), targets()
  if roll <= 4 or pointer_device() == "captured mouse" or #list == 0 then
    tap_key(pick(KEYS))
  elseif roll <= 8 then
    wait(0.3)
  elseif roll <= 55 then
    gesture(pick(list), pick(list))
  else
    local target = pick(list)
    gesture(target)
    if roll > 85 and can_click(target.name) then gesture(target) end
  end
end

new_game()
keep_alive(true)
grant_experience(20000)
grant_gold(3000)
screens.approach "Mill Chest"
local gear = gear_count()

for _ = 1, STEPS do step() end
assert(gear_count() == gear, ("%d pieces of gear became %d"):format(gear, gear_count()))

for _ = 1, 12 do
  wait(0.6)
  for _, label in ipairs(WAYS_OUT) do
    if can_click(label) then
      click(label)
      break
    end
  end
end
local start = hero()
move(0, -1)
wait(1.5)
assert(distance_between(start, hero()) > 0.5, "the game did not resume")
