-- The pieces that no game scene wants, each at work: the head start of a sandbox hero, a merchant's stock, the loot
-- pieces of old scenes, a figure moved by its clips alone, a hollow ramp, a fountain that reports what it wets, the
-- other two glows, and the small helpers of the interface.

local P, S, p, ui = require "lib/palette", require "lib/shapes", require "lib/particles", require "lib/ui"
local A, looks, items = require "lib/animator", require "lib/looks", require "lib/items"
local humanoid, casts = require "lib/skeletons/humanoid", require "lib/skill_casts"

local function skills(name)
  return { casts.by_name[name].id }
end

local function touched(name, x, fields)
  return object(name) {
    position = { x, 0.3, 8 }, layer = "Interactable",
    SphereCollider { radius = 0.6, trigger = true }, fields,
    object "Model" { MeshRenderer { mesh = S.mesh { S.blob { radius = 0.22, color = P.gold } } } },
  }
end

local RAMP = S.mesh { S.box { position = { 0, 0.5, 0 }, rotation = { -12, 0, 0 }, size = { 4, 0.3, 6 }, color = P.stone } }

-- Walks and stands in turn; its clips alone carry it, through the motor beside the adapter.
local stroll = AnimatorController { layers = { A.layer "Base" {
  A.state "Walk" { "clips/explore/walk" }, A.state "Idle" { "clips/explore/idle" },
  A.go("Walk", "Idle", nil, { exit = 3 }), A.go("Idle", "Walk", nil, { exit = 1 }),
} } }

local walker = object "Model" {
  Animator { controller = stroll, applyRootMotion = true },
  HumanoidMotor {}, RootMotionAdapter {},
  JawOverrideFix { jawBone = ref "Position/Hips/Spine/Chest/Neck/Head/Jaw", eulerAngles = { 12, 0, 0 } },
  humanoid:objects(),
}

return scene "Sandbox_Workshop" {
  require("lib/sandbox/stage").escape,
  require "lib/game_scene" { id = "sandbox_workshop", testing = true },
  require "lib/scenery/daylight",
  require "lib/scenery/lawn"(80),

  object "Head Start" {
    AssignStartGoldToPlayer { gold = 250 },
    AssignStartSkillsToPlayer {
      warriorSkills = skills "Courage", rangerSkills = {}, mageSkills = skills "Fireball",
    },
  },

  object "Merchant" {
    position = { -6, 0, 8 },
    ItemShop {
      maxSlotsPerPage = 8, buyValue = 1.5, sellValue = 0.3,
      pages = { { items = items.stacks { { "health_potion", 5 }, { "energy_potion", 3 }, "bandit_sabre" } } },
    },
    Merchant {},
    object "Stall" { static = true, MeshRenderer { mesh = S.mesh { S.box { position = { 0, 0.45, 0 }, size = { 2, 0.9, 0.8 }, color = P.wood } } } },
  },

  touched("Old Gold", 2, LootGold { minGold = 7, maxGold = 7 }),
  touched("Old Potion", 4, LootItem { itemType = "Usable", itemID = items.get("health_potion").id, itemQuantity = 2 }),
  touched("Old Letter", 6, LootQuestItem { questItemID = items.get("sealed_letter").id }),

  -- Quest state from scene events: each touch counts a visit, the third says so and starts a quest, and the lamp's
  -- Lua runs only once the visits are counted.
  touched("Visit Counter", 8, {
    IncrementQuestVariable {
      variableName = "WorkshopVisits", increment = 1, minValue = 0, maxValue = 3, alertMessageOnMax = "Three visits!",
      luaCodeOnMax = 'Quest["Beyond the High Pass"].State = "active"; Quest["Beyond the High Pass"].Track = true',
    },
    RedirectTriggerEvent { onTriggerEnter = call(".", "Increment") },
  }),
  touched("Lamp", 10, {
    RunLuaCode { condition = 'Variable["WorkshopVisits"] == 3', luaCode = 'Variable["LampLit"] = true' },
    UpdateQuestTracker {},
    RedirectTriggerEvent { onTriggerEnter = { call(".", "RunLua"), call(".", "UpdateTracker") } },
  }),

  object "Ramp" { position = { 8, 0, -6 }, static = true, layer = "Ground", MeshRenderer { mesh = RAMP }, MeshCollider { mesh = RAMP } },

  object "Fountain" {
    position = { -8, 0, -6 },
    ParticleSystem {
      effect = p.effect { p.bubbles(p.water, { rate = 6, offset = { 0, 1, 0 }, speed = { 2, 3 }, spread = 25, gravity = 6, collisionMask = { "Ground" } }) },
    },
    RedirectParticleCollisionMessage { onParticleCollision = call("Splash", "Play") },
    object "Splash" { ParticleSystem { effect = "particles/sparkle", playOnEnable = false } },
  },

  object "Hedge" {
    position = { -30, 0, -10 }, static = true,
    MeshRenderer { mesh = S.mesh { S.box { position = { 0, 0.6, 0 }, size = { 1, 1.2, 12 }, color = P.shade(P.green, 0.7) } } },
    BoxCollider { center = { 0, 0.6, 0 }, size = { 1, 1.2, 12 } },
  },
  object "Walker" {
    position = { -16, 0, -10 }, rotation = { 0, -90, 0 }, CharacterMover { radius = 0.35, height = 1.8, center = { 0, 0.9, 0 } },
    RuntimeAvatarGenerator { recipe = looks.recipe { gender = "female", suit = "linen", model = walker } },
  },

  object "Gallery Camera" {
    position = { 0, 6, -20 }, rotation = { 15, 0, 0 },
    Camera { enabled = false }, BloomAndFlares {}, BloomOptimized {}, PostEffectsStack { enabled = false },
    DynamicFog { enabled = false }, FXProDialogueController {},
  },

  ui.canvas "Workshop Board" {
    order = 5,
    ui.text "Frame Rate" { width = 160, height = 30, fontSize = 20, FPSCounter { alignment = "TopCenter", showOnStart = true } },
    ui.text "Notice" { top = 56, height = 40, text = "The workshop is open", align = "Center", FlashingText { useThisText = true, useThisTextText = true, textPause = 0.5 } },
    ui.button "Back to the Menu" { top = 106, width = 260, height = 60, text = "Main Menu", onClick = call(".", "changemenuscene", "Main_Menu"), menuStart {} },
    MouseCursorhide {},
  },
  object "Screen Size" { halfscreen { halfResolution = false } },
  -- Old pieces that keep a pose and a collider through scene changes only; the store is off, as it only complains.
  object "Kept Crate" {
    position = { 8, 0, 4 }, GameObjectSerializer { id = "kept_crate" }, PersistentPosition { savePass = "Passive" },
    BoxCollider { center = { 0, 0.4, 0 }, size = { 0.8, 0.8, 0.8 } }, PersistentCollider { savePass = "Passive" },
    MeshRenderer { mesh = S.mesh { S.box { position = { 0, 0.4, 0 }, size = { 0.8, 0.8, 0.8 }, color = P.wood, bevel = 0.04 } } },
  },
  object "Old Store" { active = false, PersistentContainer {} },
  object "Annex" {
    position = { 10, 0, 10 }, StreamingDataCollector { id = "sandbox_workshop_annex" },
    require("lib/loot").chest { id = "annex_chest", position = { 0, 0, 0 }, yaw = 180, items = { { "gold", 30 } } },
  },
}
