-- A townsperson struck by the hero runs and panics, and so do the neighbours who saw it; once they have all calmed
-- down and let him out of their sight, his fight is over.
-- run:
-- run: --fps 15

local KEYS = { "pursuer", "isFleeing", "isPanicked", "health", "detectedCharacters" }
local FOLK = { "Ada", "Gib", "Pip" }

local function folk()
  local found = {}
  for _, agent in ipairs(agents(table.unpack(KEYS))) do
    for _, name in ipairs(FOLK) do if agent.name == name then found[name] = agent end end
  end
  return found
end

local function flat_distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end

new_game()
wait(2)
local before = folk()
for _, name in ipairs(FOLK) do assert(before[name], name .. " is not in the village") end

local HERO = objects("PlayerHumanoidController")[1].name

local function sees_hero(agent)
  for _, name in ipairs(agent.detectedCharacters or {}) do if name == HERO then return true end end
  return false
end

-- The hero comes up beside the carter, and strikes him once a neighbour has him in sight.
if hero().state ~= "Combat" then
  press "SheatheWeapon"
  wait_until(function() return hero().state == "Combat" end, 3, "a drawn weapon")
end
local onlookers, struck = {}, false
for _ = 1, 30 do
  local now = folk()
  teleport(now.Gib.x + 1.2, now.Gib.z)
  face(now.Gib.x, now.Gib.z)
  wait(0.4)
  now = folk()
  onlookers = {}
  for _, name in ipairs(FOLK) do
    -- One close behind the carter would lose sight of the hero behind him as he is struck.
    if name ~= "Gib" and sees_hero(now[name]) and flat_distance(now[name], now.Gib) > 2.5 then
      onlookers[#onlookers + 1] = name
    end
  end
  if #onlookers > 0 then
    press "Attack"
    wait(1.2)
    if folk().Gib.health < now.Gib.health then struck = true break end
  end
end
assert(struck, "the hero never struck the carter in sight of a neighbour")
assert(hero().in_combat, "striking a townsperson does not put the hero in combat")

wait(1)
local running = folk()
assert(running.Gib.isFleeing and running.Gib.isPanicked, "the carter neither flees nor panics")
-- Those who had him in sight a moment before the blow may have turned away by the time it lands.
local alarmed = 0
for _, name in ipairs(onlookers) do
  if running[name].isFleeing then alarmed = alarmed + 1 end
end
assert(alarmed > 0, "none of " .. table.concat(onlookers, ", ") .. " runs from the blow they saw")
for _, name in ipairs(FOLK) do
  assert(not running[name].isFleeing or running[name].isPanicked, name .. " runs but does not panic")
end

wait(3)
local me = hero()
assert(flat_distance(folk().Gib, me) > flat_distance(running.Gib, me), "the carter does not run away from the hero")

-- The hero stands still. The fight lasts while any of them runs from him in sight of him, and ends once they have
-- calmed down or got away; soon after they are all calm, and nobody runs from him any more.
wait_until(function() return not hero().in_combat end, 30, "the hero's fight to end")
wait_until(function()
  for _, agent in pairs(folk()) do
    if agent.isFleeing or agent.isPanicked or agent.pursuer then return false end
  end
  return true
end, 20, "the townsfolk to calm down")
assert(not hero().in_combat, "the fight starts again once they are calm")
