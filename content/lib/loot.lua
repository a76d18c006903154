-- Things to find. Each takes an `id` that is unique in its scene, a `position`, and perhaps a `yaw` and a `name`.
-- Items go by their keys in lib/items/.
--
--   loot.chest { id = "camp_chest", position = ..., items = { "knights_sword", { "gold", 60 } }, grand = true }  -- opens to +Z
--   loot.pickup { id = "key", position = ..., item = "crypt_key", count = 1, onPickedUp = call(...) }
--   loot.gold { id = "hoard", position = ..., min = 20, max = 40 }
--   loot.plant { id = "bloom_1", position = ..., item = "heartbloom" }    -- or "starbell"
--
-- And for an enemy's root:
--
--   loot.drops { xp = 40, gold = { 4, 12 }, always = { "wolf_pelt" } }
--   loot.drops { xp = 60, level = 2 }                                     -- a random bag that suits the level

local P, S, A = require "lib/palette", require "lib/shapes", require "lib/animator"
local items, goods = require "lib/items", require "lib/items/goods"
local args = require "lib/args"

local loot = {}

local SLOTS_PER_PAGE = 20

function loot.container(entries)
  return ItemContainer { maxSlotsPerPage = SLOTS_PER_PAGE, pages = { { items = items.stacks(entries) } } }
end

function loot.sparkle(height)
  return object "Sparkle" { position = { 0, height, 0 }, ParticleSystem { effect = "particles/sparkle" } }
end

local function findable(spec, name, reach, parts)
  return object(spec.name or name) {
    position = spec.position, rotation = { 0, spec.yaw or 0, 0 }, layer = "Interactable",
    SphereCollider { center = { 0, 0.5, 0 }, radius = reach, trigger = true },
    parts,
    GameObjectSerializer { id = assert(spec.id, name .. " needs an id") },
  }
end

local WIDTH, HEIGHT, DEPTH, LID_TIME, LID_ANGLE = 1.1, 0.5, 0.66, 0.45, -105

local function lid_clip(from, to, event)
  return AnimationClip {
    length = LID_TIME, events = event and { { LID_TIME, event } },
    tracks = { { path = "Lid", property = "rotation", keys = { { 0, from, 0, 0 }, { LID_TIME, to, 0, 0 } } } },
  }
end

local lid_controller = A.hinged(lid_clip, LID_ANGLE, "OnChestOpened", "OnChestClosed")

local function chest_meshes(wood, metal)
  local function arch(x, width, swell, color)
    local half, rise = DEPTH / 2 + swell, 0.26 + swell
    return S.extrusion {
      position = { x, -swell / 3, DEPTH / 2 }, rotation = { 0, 90, 0 }, depth = width, color = color, vary = 0.1, mirror = x ~= 0,
      outline = { { -half, 0 }, { -half * 0.9, rise * 0.5 }, { -half * 0.45, rise }, { half * 0.45, rise }, { half * 0.9, rise * 0.5 }, { half, 0 } },
    }
  end
  local box = S.mesh {
    S.each(3, function(i)
      return S.box {
        position = { 0, HEIGHT * (i - 0.5) / 3, 0 }, size = { WIDTH, HEIGHT / 3, DEPTH }, bevel = 0.012, color = P.shade(wood, 0.8 + 0.08 * i),
      }
    end),
    S.box { position = { 0, HEIGHT, 0 }, size = { WIDTH - 0.12, 0.01, DEPTH - 0.12 }, color = P.ink },
    S.box { position = { 0.38, HEIGHT / 2 - 0.01, 0 }, size = { 0.1, HEIGHT, DEPTH + 0.04 }, color = metal, mirror = true },
    S.box { position = { 0, 0.03, 0 }, size = { WIDTH + 0.05, 0.07, DEPTH + 0.05 }, color = metal },
    S.torus { position = { WIDTH / 2 + 0.01, 0.3, 0 }, rotation = { 0, 0, 90 }, radius = 0.07, thickness = 0.028, sides = 6, color = metal, mirror = true },
  }
  -- Hinged at its origin, on the back edge.
  local lid = S.mesh {
    arch(0, WIDTH, 0, wood), arch(0.38, 0.1, 0.02, metal),
    S.box { position = { 0, -0.02, DEPTH + 0.015 }, size = { 0.15, 0.19, 0.05 }, bevel = 0.015, color = P.gold, glow = 0.2 },
    S.box { position = { 0, -0.04, DEPTH + 0.04 }, size = { 0.03, 0.07, 0.01 }, color = P.ink },
  }
  return { box = box, lid = lid }
end

local PLAIN, GRAND = chest_meshes(P.wood, P.iron), chest_meshes(P.shade(P.red, 0.75), P.gold)

function loot.chest(spec)
  args.check(spec, "loot.chest", "id position yaw name grand items")
  local meshes = spec.grand and GRAND or PLAIN
  return findable(spec, "Chest", 1.8, {
    loot.container(spec.items or {}),
    Chest {
      containerUIPrefab = "ui/container_window", animator = ref "Model", openingSoundGroup = "chest_open", closingSoundGroup = "chest_close",
    },
    object "Model" {
      MeshRenderer { mesh = meshes.box },
      BoxCollider { center = { 0, 0.38, 0 }, size = { WIDTH, 0.76, DEPTH } },
      Animator { controller = lid_controller },
      ChestAnimEventHelper { chest = ref ".." },
      object "Lid" { position = { 0, HEIGHT, -DEPTH / 2 }, MeshRenderer { mesh = meshes.lid } },
    },
  })
end

--- Small things are shown larger than life, and what is held leans as if stuck in the ground.
local function display(item)
  local pose, mesh = { scale = 1.5 }, item.model and item.model.mesh or item.mesh
  if item.model then
    pose = { position = { 0, 0.75, 0 }, rotation = { item.model.build == "sword" and 78 or -78, 0, 0 } }
  elseif item.itemType == "Equipable" then
    pose = { position = { 0, 0.3, 0 } }
  end
  return { object "Model"(with(pose, { MeshRenderer { mesh = mesh } })), loot.sparkle(0.15) }
end

function loot.pickup(spec)
  args.check(spec, "loot.pickup", "id position yaw name item count onPickedUp")
  local item = items.get(spec.item)
  return findable(spec, item.fields.displayName, 1.3, {
    PickupLoot { itemType = item.itemType, itemID = item.id, itemQuantity = spec.count, onPickedUp = spec.onPickedUp },
    display(item),
  })
end

function loot.gold(spec)
  args.check(spec, "loot.gold", "id position yaw name min max onPickedUp")
  return findable(spec, "Gold", 1.3, {
    PickupGold { minGold = spec.min, maxGold = spec.max, onPickedUp = spec.onPickedUp },
    display(items.get "gold"),
  })
end

local PICKED = S.mesh { goods.leaves() }

function loot.plant(spec)
  args.check(spec, "loot.plant", "id position yaw name item count onPickedUp")
  local item = items.get(spec.item or "heartbloom")
  return findable(spec, item.fields.displayName, 1.2, {
    PickupPlant {
      defaultModel = ref "In Flower", harvestedModel = ref "Picked", plantItem = item.id, plantsPerHarvest = spec.count or 2,
      respawnTime = 240, minRespawnDistance = 25, onPickedUp = spec.onPickedUp,
    },
    object "In Flower" { scale = 1.4, MeshRenderer { mesh = item.mesh }, loot.sparkle(0.2) },
    object "Picked" { scale = 1.4, active = false, MeshRenderer { mesh = PICKED } },
  })
end

local function entry(key, chance, cost, most)
  local item = items.get(key)
  return { name = key, itemType = item.itemType, itemID = item.id, chance = chance, selectionCost = cost, maxQuantity = most }
end

--- The chances add up to 100, so the bag is never empty. Gear is whatever lies near the level, a different handful for
--- each `seed`.
local function random_loot(level, seed)
  local grade = level >= 10 and "greater_" or ""
  local entries = {
    entry(grade .. "health_potion", 30, 2), entry(grade .. "energy_potion", 18, 2),
    entry("stolen_goblet", 12, 2), entry("tonic_of_might", 4, 2), entry("stoneskin_draught", 4, 2), entry("river_emerald", 2, 3),
  }
  local gear = map(items.all, function(item)
    local gap = (item.fields.requiredLevel or 1) - level
    return item.fields.tier and gap > -8 and gap <= 3 and item.key or nil
  end)
  local random = rng(seed)
  for _ = 1, 15 do entries[#entries + 1] = entry(gear[math.min(math.floor(random(1, #gear + 1)), #gear)], 2, 3) end
  return DropRandomLoot { selectionBudget = 4, entries = entries }
end

function loot.drops(spec)
  args.check(spec, "loot.drops", "xp gold always level seed")
  local fixed = spec.always and map(items.stacks(spec.always), function(stack)
    return { itemType = stack.itemType, itemID = stack.id, quantity = stack.stackSize }
  end)
  return {
    DropXP { amount = spec.xp },
    spec.gold and DropGold { minGold = spec.gold[1], maxGold = spec.gold[2] } or false,
    fixed and DropLoot { entries = fixed } or false,
    spec.level and random_loot(spec.level, spec.seed or spec.level) or false,
  }
end

return loot
