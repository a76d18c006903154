-- The animator controller of a hero class. `class` has:
--
--   stances   a list of { folder of clips, the condition that chooses it }
--   pick      function(motion): a blend that plays motion(folder) of the present stance
--   casts     its skills, from lib/skill_casts
--   saving    the flag that allows saving, if it is not "Saving_Allowed"
--   combat    further entries of the machine "Combat"
--   actions   further entries of the machine "Action", and `starts`, the transitions that lead to them
--   arms      further entries of the layer "Arms", and `armsAtRest`, behaviours of its empty state
--   shield    a layer to go between "Base" and "Arms"
--
-- "Base" moves the whole body. "Arms" draws, sheathes, swaps and shoots above it, so that none of these stops the legs.
-- The two keep out of each other's way with flags: IsOnFoot and IsBusy from below, IsDrawing and AreHandsFull from above.
local A, S = require "lib/animator", require "lib/player/states"
local away = require "lib/player/off_foot"

local MOVING, STILL = "InputMagnitude > 0.2", "InputMagnitude <= 0.2"

local function clip(class, name)
  return class.pick(function(stance) return "clips/" .. stance .. "/" .. name end)
end

--- For the clips that exploring has too.
local function eitherStance(class, name)
  return A.blend("IsInCombatMode", { [0] = "clips/explore/" .. name, [1] = clip(class, name) })
end

local function explore()
  return A.machine "Explore" {
    DestroyActiveProjectileOnStateUpdate {},
    A.machine "Idle" {
      IdleMontage { variationParamName = "IdleVariation", variations = { 11, 4, 4 } },
      A.state "Rest" { clip = "clips/explore/idle" },
      A.state "Look" { clip = "clips/explore/idle_look" },
      A.state "Stretch" { clip = "clips/explore/idle_stretch" },
      A.go("*", "Rest", "IdleVariation == 0", { blend = 0.3 }),
      A.go("Rest", "Look", "IdleVariation == 1", { blend = 0.3 }),
      A.go("Rest", "Stretch", "IdleVariation == 2", { blend = 0.3 }),
    },
    A.state "Move" { A.blend("InputMagnitude", { [0.3] = "clips/explore/walk", [1] = "clips/explore/run" }, 0.1) },
    A.entry("Move", MOVING),
    A.go("Idle", "Move", MOVING),
    A.go("Move", "Idle", STILL),
  }
end

local function combat(class)
  return A.machine "Combat" {
    -- A class that takes over in a fight has not seen the weapon drawn.
    SetBooleanOnStateEnter { parameterName = "IsInCombatMode", value = true, onStateMachine = true },
    A.state "Idle" { clip(class, "idle"), tag = "Idle" },
    A.state "Move" { class.pick(function(stance) return A.strafe(stance) end), tag = "Walking" },
    A.entry("Move", MOVING),
    class.combat or false,
    A.go("Idle", "Move", MOVING, { blend = 0.1 }),
    A.go("Move", "Idle", STILL, { blend = 0.18 }),
  }
end

local function stand(class)
  return A.machine "Stand" {
    CheckSavingPrivilege { parameterName = class.saving },
    explore(), combat(class),
    A.entry("Combat", "IsInCombatMode"),
    A.go("Explore", "Combat", "IsInCombatMode", { blend = 0.2 }),
    A.go("Combat", "Explore", "!IsInCombatMode", { blend = 0.25 }),
  }
end

local function air(class)
  return A.machine "Air" {
    SetBooleanOnStateUpdate { parameterName = "Hit", value = false, setValueEveryFrame = true },
    A.state "Jump" { eitherStance(class, "jump") },
    A.machine "Fall" {
      S.machine.sends("OnPlayerFallStart", "OnPlayerFallEnd"),
      A.state "Short" { eitherStance(class, "fall") },
      A.state "Long" { eitherStance(class, "fall") },
      A.go("Short", "Long", "FallDistance > 4"),
    },
    A.state "Landing" { eitherStance(class, "land") },
    A.state "HardLanding" { clip = "clips/explore/land_hard" },
    A.go("Jump", "Fall", "!IsJumping", { exit = 0.1, blend = 0.2 }),
    A.go("Fall/Long", "HardLanding", "IsGrounded", { blend = 0.05 }),
    A.go("Fall", "Stand", "IsGrounded, " .. MOVING, { blend = 0.08 }),
    A.go("Fall", "Landing", "IsGrounded", { blend = 0.05 }),
    A.go("Landing", "Stand", MOVING),
    A.go({ "Landing", "HardLanding" }, "Stand", nil, { exit = 0.8 }),
  }
end

local function cast(class)
  return A.machine "Cast" {
    S.machine.holds "IsCastingSkill",
    S.machine.sends(nil, "OnSkillAnimationEnd"),
    S.machine.sends(nil, "OnDisableShieldCollision"),
    S.machine.sends(nil, "OnDrawBowStringEnd"),
    SetBooleanOnStateUpdate { parameterName = "Hit", value = false, setValueEveryFrame = true },
    map(class.casts, function(skill)
      return { A.state(skill.name) { clip(class, skill.clip) }, A.entry(skill.name, "SkillID == " .. skill.id) }
    end),
  }
end

local function action(class)
  return A.machine "Action" {
    S.machine.holds "IsBusy",
    DisableSwordCollisionOnStateExit { sword = 3 },
    A.machine "Punch" {
      A.state "First" { clip = "clips/fists/attack_1", speedParameter = "AttackSpeed" },
      A.state "Second" { clip = "clips/fists/attack_2", speedParameter = "AttackSpeed" },
      A.go("First", "Second", "Attack", { exit = 0.55, blend = 0.08 }),
      A.go("Second", "First", "Attack", { exit = 0.6, blend = 0.08 }),
    },
    A.machine "Dodge" {
      S.machine.holds "IsDodging",
      A.state "Back" { clip(class, "dodge_back") },
      A.state "Left" { clip(class, "dodge_left") },
      A.state "Right" { clip(class, "dodge_right") },
      A.entry("Left", "DodgeHorizontal < 0"),
      A.entry("Right", "DodgeHorizontal > 0"),
    },
    A.state "Hit" {
      A.blend("HitID", { [0] = clip(class, "hit_front"), [1] = clip(class, "hit_right"), [2] = clip(class, "hit_left") }),
    },
    cast(class),
    class.actions or false,
  }
end

local function land(class)
  local steady = { "Stand", "Air/Landing" }
  local firm = { "Air", "Action/Dodge", "Action/Cast" }
  return A.machine "Land" {
    S.machine.holds "IsOnFoot",
    stand(class), air(class), action(class),

    A.go("*", "Action/Cast", "CastSkill, !AreHandsFull", { except = firm, blend = 0.1 }),
    A.go("*", "Action/Dodge", "Dodge", { except = firm, blend = 0.06 }),
    A.go("*", "Action/Hit", "Hit", { except = firm, blend = 0.06 }),
    A.go(steady, "Action/Punch", "Attack, !IsWeaponEquipped, !AreHandsFull", { blend = 0.08 }),
    map(class.starts or {}, function(start) return A.go(steady, "Action/" .. start[1], start[2], { blend = 0.08 }) end),
    A.go(steady, "Air/Jump", "Jump", { blend = 0.08 }),
    A.go({ "Stand", "Air/Landing", "Air/HardLanding", "Action" }, "Air/Fall", "!IsGrounded, FallDistance > 0.7"),
    -- Moving off cuts a recovery short, but not that of a skill, whose shot may still be due.
    A.go("Action", "Stand", MOVING .. ", !Attack", { exit = 0.72, except = "Action/Cast" }),
    A.go("Action", "Stand", nil, { exit = 0.9 }),
  }
end

local function base(class)
  return A.layer "Base" {
    land(class),
    away(CheckSavingPrivilege { parameterName = class.saving }),
    A.state "Die" { clip = "clips/explore/die", DestroyActiveProjectileOnStateEnter {} },

    A.go("*", "Die", "Die", { except = "Die", blend = 0.1 }),
    A.go("*", "Land/Stand/Combat", "ResetCombat", { except = "Die", blend = 0.05 }),
    A.go("*", "Land/Stand/Explore", "ResetExploration", { except = "Die", blend = 0.05 }),
    A.go("*", "Ride/Seated", "ResetHorseRiding", { except = "Die", blend = 0 }),
    A.go({ "Land", "Ashore" }, "Swim", "EnterSwimming", { blend = 0.25 }),
    A.go("Land/Stand", "Plunge", "JumpDive", { blend = 0.08 }),
    A.go("Land/Stand", "Ride", "EnterHorseRiding, !IsInCombatMode, !IsDrawing, !AreHandsFull", { blend = 0.06 }),
  }
end

local function arms(class)
  local free = "IsOnFoot, !IsBusy"
  local function sheathe(name, extra)
    return A.state(name) { clip(class, "sheathe"), S.state.holds "AreHandsFull", extra or false }
  end
  return A.layer "Arms" {
    mask = "Spine",
    A.state "Empty" { class.armsAtRest or false },
    A.state "Draw" { clip(class, "draw"), S.state.holds "IsDrawing" },
    sheathe "Sheathe",
    sheathe("SheatheToMount", FireTriggerOnStateExit { parameterName = "EnterHorseRiding" }),
    A.machine "Swap" {
      S.machine.holds "IsSwappingWeapon", S.machine.holds "AreHandsFull",
      DestroyActiveProjectileOnStateEnter { onStateMachine = true },
      -- A state for each stance, as the weapon changes while its clip plays.
      map(class.stances, function(stance)
        local name = "Stow " .. stance[1]
        return {
          A.state(name) { clip = "clips/" .. stance[1] .. "/stow" },
          A.entry(name, stance[2]),
          A.go(name, "Take", nil, { exit = 0.95, blend = 0.12 }),
        }
      end),
      A.state "Take" { clip(class, "draw") },
    },

    A.go("*", "Empty", "!IsOnFoot", { blend = 0.1 }),
    A.go("*", "Empty", "EnterSwimming", { except = "Empty", blend = 0.1 }),
    A.go("*", "Empty", "ResetCombat", { except = "Empty", blend = 0.1 }),
    A.go("Empty", "Draw", "EnterCombat, !IsInCombatMode, " .. free, { blend = 0.08 }),
    A.go("Empty", "Sheathe", "EnterExploration, IsInCombatMode, " .. free, { blend = 0.1 }),
    A.go("Empty", "SheatheToMount", "EnterHorseRiding, IsInCombatMode, " .. free, { blend = 0.1 }),
    A.go({ "Empty", "Draw" }, "Swap", "SwapWeapons, " .. free, { blend = 0.1 }),
    class.arms or false,
    A.go("Draw", "Empty", "IsInCombatMode, IsBusy", { blend = 0.06 }),
    A.go({ "Draw", "Sheathe", "SheatheToMount", "Swap/Take" }, "Empty", nil, { exit = 0.85 }),
  }
end

return function(class)
  return AnimatorController {
    parameters = { GravityWeight = 1, Swim_SpeedScale = 1, AttackSpeed = 1, IsGrounded = 1 },
    layers = class.shield and { base(class), class.shield, arms(class) } or { base(class), arms(class) },
  }
end
