-- How each skill is cast: shared by the skill database, the cast clips and the hero's controllers.
--
--   id      the value of the animator's "SkillID" that selects the cast state
--   clip    the name of its clip in each stance
--   sound   the clip event that plays the skill's sound
--   action  what the clip does between OnSkillAnimationStart and OnSkillAnimationEnd:
--             "execute"  OnExecuteSkill
--             "swords"   OnEnableSwordCollision(3) and OnDisableSwordCollision(3), `swings` times
--             "smash"    one such swing, and OnExecuteSkill when it meets the ground
--             "shield"   OnEnableShieldCollision, OnDisableShieldCollision
--             "bow"      OnCancelProjectile, OnDrawBowStringBegin, OnDrawBowStringEnd, OnFireProjectile
--             "rifle"    OnCancelProjectile, OnFireProjectile
--             "spell"    OnCancelProjectile, OnFireProjectile
--
-- A shot leaves at the end of the frame of its event, so OnFireProjectile must come well before
-- OnSkillAnimationEnd: 0.2 s is safe at any frame rate.

local function cast(id, name, sound, action, swings)
  local clip = sound:gsub("(%l)(%u)", "%1_%2"):lower()
  return { id = id, name = name, clip = clip, sound = "OnPlay" .. sound .. "Sound", action = action, swings = swings }
end

local casts = {
  warrior = {
    cast(1, "Slasher", "Slasher", "swords", 3),
    cast(2, "HeavySmash", "HeavySmash", "smash", 1),
    cast(3, "Courage", "Courage", "execute"),
    cast(4, "LifeAndDeath", "LifeDeath", "execute"),
    cast(5, "GroundBreaker", "GroundBreaker", "execute"),
    cast(6, "Execute", "Execute", "swords", 1),
    cast(7, "Defence", "Defence", "execute"),
    cast(8, "Spinner", "Spinner", "swords", 3),
    cast(9, "Shieldbash", "ShieldBash", "shield"),
  },
  ranger = {
    cast(10, "IceShot", "IceShot", "bow"),
    cast(11, "PoisonShot", "PoisonShot", "bow"),
    cast(12, "Brave", "Brave", "execute"),
    cast(13, "RainOfArrows", "RainOfArrows", "execute"),
    cast(14, "DeadlyShot", "DeadlyShot", "bow"),
    cast(15, "Shackle", "Shackle", "bow"),
    cast(16, "FireShot", "FireShot", "bow"),
    cast(17, "PrecisionShot", "RiflePrecisionShot", "rifle"),
    cast(18, "Blast", "RifleBlast", "rifle"),
    cast(19, "Incinerate", "RifleIncinerate", "rifle"),
  },
  mage = {
    cast(20, "Protection", "Protection", "execute"),
    cast(21, "Fireball", "FireBall", "spell"),
    cast(22, "Faith", "Faith", "execute"),
    cast(23, "SkyOnFire", "SkyOnFire", "execute"),
    cast(24, "HealingSpell", "Life", "execute"),
    cast(25, "DeepBurn", "DeepBurn", "execute"),
    cast(26, "Storm", "Storm", "execute"),
    cast(27, "BurnDown", "BurnDown", "spell"),
    cast(28, "Shockwave", "ShockWave", "execute"),
    cast(29, "IceShatterer", "IceFissure", "execute"),
    cast(30, "LightningStrike", "LightningStrike", "execute"),
  },
  by_name = {},
}

for _, class in ipairs { casts.warrior, casts.ranger, casts.mage } do
  for _, entry in ipairs(class) do casts.by_name[entry.name] = entry end
end

return casts
