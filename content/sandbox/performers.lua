-- For each set of clips, a figure that plays all of them in turn, on the spot: "sandbox/performers/sword" and so on.
local A, looks, beasts = require "lib/animator", require "lib/looks", require "lib/beasts"
local humanoid, quadruped = require "lib/skeletons/humanoid", require "lib/skeletons/quadruped"

local function parade(set)
  local names = {}
  for name in pairs(require("clips/" .. set)) do
    if name ~= "__class" then names[#names + 1] = name end
  end
  return Animator { applyRootMotion = false, controller = AnimatorController { layers = { A.layer "Base" {
    map(names, function(name, i)
      return { A.state(name) { "clips/" .. set .. "/" .. name }, A.go(name, names[i % #names + 1], nil, { exit = 2 }) }
    end),
  } } } }
end

local meshes = {}
for _, item in ipairs(require("lib/items").all) do meshes[item.key] = item.model and item.model.mesh end

-- `carried` maps sockets to item keys.
local function person(set, look, carried)
  local extras = {}
  for socket, key in pairs(carried or {}) do extras[socket] = { MeshRenderer { mesh = meshes[key] } } end
  local model = object "Model" { parade(set), humanoid:objects(extras) }
  return object(set) { RuntimeAvatarGenerator { recipe = looks.recipe(with(look, { model = model })) } }
end

local function beast(set) return object(set) { parade(set), beasts[set](), quadruped[set]:objects() } end

local WARRIOR = { suit = "iron", without = { "helmet" } }
local RANGER = { suit = "leather", gender = "female", without = { "helmet" }, hair = "long" }
local MAGE = { suit = "linen", without = { "helmet" } }
local ARMED = { RightHandSocket = "short_sword", ShieldSocket = "wooden_shield" }

return bundle {
  explore = person("explore", WARRIOR, { LeftHipHolster = "short_sword", ShieldHolster = "wooden_shield" }),
  swim = person("swim", RANGER, { BowHolster = "hunting_bow", QuiverSocket = "hide_quiver" }),
  ride = person("ride", MAGE, { StaffHolster = "apprentice_staff" }),
  fists = person("fists", WARRIOR, { BackHolster = "iron_greatsword" }),
  sword = person("sword", WARRIOR, ARMED),
  dual = person("dual", WARRIOR, { RightHandSocket = "twin_cutlasses", LeftHandSocket = "twin_cutlasses" }),
  great = person("great", WARRIOR, { RightHandSocket = "iron_greatsword" }),
  bandit = person("bandit", { suit = "bandit" }, ARMED),
  bow = person("bow", RANGER, { BowSocket = "hunting_bow", QuiverSocket = "hide_quiver", RifleHolster = "old_musket" }),
  rifle = person("rifle", RANGER, { RifleSocket = "old_musket" }),
  staff = person("staff", MAGE, { RightHandSocket = "apprentice_staff" }),
  book = person("book", MAGE, { BookHolster = "primer_of_sparks" }),
  horse = beast "horse",
  wolf = beast "wolf",
  bear = beast "bear",
  deer = beast "deer",
  hare = beast "hare",
}
