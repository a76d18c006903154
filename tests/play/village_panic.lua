-- A townsperson struck by the hero runs and panics, and so do the neighbours who saw it; once they have all calmed
-- down and let him out of their sight, his fight is over.

local KEYS = { "pursuer", "isFleeing", "isPanicked", "health" }
local FOLK = { "Ada", "Gib", "Nell", "Pip" }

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

-- The hero comes up behind the carter, in sight of his neighbours, and strikes him.
local gib = before.Gib
teleport(gib.x + 1.2, gib.z)
face(gib.x, gib.z)
if hero().state ~= "Combat" then
  press "SheatheWeapon"
  wait_until(function() return hero().state == "Combat" end, 3, "a drawn weapon")
end
local struck = false
for _ = 1, 4 do
  local now = folk().Gib
  teleport(now.x + 1.2, now.z)
  face(now.x, now.z)
  press "Attack"
  wait(1.2)
  if folk().Gib.health < gib.health then struck = true break end
end
assert(struck, "the hero's blows never reached the carter")
assert(hero().in_combat, "striking a townsperson does not put the hero in combat")

wait(1)
local running = folk()
assert(running.Gib.isFleeing and running.Gib.isPanicked, "the carter neither flees nor panics")
local witnesses = {}
for _, name in ipairs(FOLK) do
  if name ~= "Gib" and running[name].isFleeing then witnesses[#witnesses + 1] = name end
end
assert(#witnesses > 0, "nobody who saw the blow runs")
for _, name in ipairs(witnesses) do assert(running[name].isPanicked, name .. " runs but does not panic") end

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
