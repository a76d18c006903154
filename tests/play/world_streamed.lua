-- Through the High Pass into the highlands, and north across their tiles: the world loads around the hero, his
-- coordinates stay small as the origin shifts, and he always stands on ground.

new_game()
load_scene("Level_Highlands")
wait_until(function() return hero() and hero().controllable end, 30)
local start = hero()

local function tile_roots()
  local count = 0
  for _, root in ipairs(objects("SceneSplitManager")) do count = count + 1 end
  return count
end
assert(tile_roots() >= 4, "tiles around the arrival: " .. tile_roots())

-- Each leap is more than two tiles, so each one shifts the world's origin back towards the hero.
for leap = 1, 3 do
  local here = hero()
  teleport(here.x, here.z + 600)
  wait(4)
  local now = hero()
  assert(now.controllable and not now.dead, "leap " .. leap)
  assert(math.abs(now.z) < 1500, "the origin follows the hero: z = " .. now.z)
  assert(now.y > -5, "on the ground after leap " .. leap .. ": y = " .. now.y)
  assert(tile_roots() >= 4, "tiles around the hero after leap " .. leap)
end
assert(hero().z < 1000, "three leaps north of the pass, the world has shifted: z = " .. hero().z)
walk_to(hero().x + 6, hero().z + 6)
screenshot(os.getenv("PICTURES") and os.getenv("PICTURES") .. "/highlands.png" or "/dev/null")
