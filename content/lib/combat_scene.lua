-- What combat needs in every game scene, before the player is made.

local P = require "lib/palette"

local CRITICAL, HURT = P.mix(P.flame, P.fire, 0.35), P.shade(P.red, 1.35)

return {
  object "Skill Database" { SkillDatabase { databaseAsset = "skills/database" } },
  object "Combat Text System" {
    CombatTextSystem {
      textPrefab = object "Combat Text" { TextMesh { size = 0.38 } },
      damageColor = P.white, criticalColor = CRITICAL, playerDamageColor = HURT, healingColor = P.poison,
    },
  },
  object "Damage Popups" {
    DamagePopupManager { damagePopupPrefab = "effects/damage_popup", positionVariation = 0.25, popupHeight = 0.1 },
  },
  object "Shot Camera" {
    Camera { enabled = false, fieldOfView = 50 },
    AudioListener { enabled = false },
    AS_ActionCamera {
      actionPresets = { AP_BulletFollowPreset {}, AP_FastHit {}, AP_HitSlowPreset {}, AP_SlowHitPreset {} },
      length = 3.2, cameraOffset = { 1, 0.3, -1 }, cameraCollisionMask = { "Default", "Ground" },
    },
  },
}
