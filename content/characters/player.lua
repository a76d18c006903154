-- The hero. The order matters: the root sets the classes up as it is created, and the inventory then equips them; on a
-- death the root must see the enemies before the combat controller forgets them.
local hero, fighter = require "lib/hero", require "lib/fighter"

return object "Player" {
  tag = "Player", layer = "Player",
  CharacterMover { radius = 0.35, height = 1.8, center = { 0, 0.9, 0 }, stepOffset = 0.4, slopeLimit = 50 },
  hero.classes,
  PlayerHumanoidController {
    mainCameraTemplate = "characters/player_camera", uiTemplate = "ui/hud", gemShopTemplate = "items/gem_shop",
    targetLookAt = ref "Look At", aiEntity = ref ".",
    partyFormation = CharacterFormation { positions = { { -2.1, 0, -0.9 }, { 2.1, 0, -0.9 } } },
  },
  hero.belongings,
  PlayerCombatController {},
  -- Beasts with minds of their own strike the hero through these.
  CreaturePlayerHealth {},
  CreatureAIPlayerDamage {},
  SkillManager {},
  RemoveListenersProjectiles {},
  PlayerDataCollector {},
  FetchQuestTrackingSystem {},
  PerceptionEntity {},
  require "lib/ai/harness",
  fighter.parts { hitbox = false, dissolve = false },

  PlayerAimController {
    aimCollisionMask = { "Default", "Ground", "Enemy" },
    -- Bending fully towards somebody at arm's length would wring the spine.
    aimStrengthByDistance = { { 0.8, 0.2 }, { 3, 1 } },
  },
  PlayerIKController { enableFootIK = true },
  PlayerBreathController { breathDuration = 25, drowningDamage = 10 },
  PlayerFallDamageController { damagePerHeight = { { 4.5, 0 }, { 9, 0.3 }, { 18, 1 } } },
  PlayerParticleController {
    waterSplashPrefab = "effects/water_splash", waterRipplePrefab = "effects/water_ripple",
    swimRipplePrefab = "effects/swim_ripple", waterBubblesPrefab = "effects/water_bubbles", rippleOffset = 0.08,
  },
  require "lib/player/sounds",

  object "Look At" { position = { 0, 1.5, 0 } },
}
