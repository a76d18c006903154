-- The model templates of the hero's classes: "characters/heroes/warrior_male" and so on. Each is a bare skeleton,
-- which the avatar builder dresses.
local humanoid, fighter = require "lib/skeletons/humanoid", require "lib/fighter"

local GROUND = { "Default", "Ground" }
local CAPSULE = { colliderRadius = 0.35, colliderHeight = 1.8 }

-- The reactions and parries that answer each kind of sword stroke.
local STROKES = { "slash", "backhand", "overhead" }
local HIT_REACTIONS = AnimationSyncLookup { keys = STROKES, values = { 2, 1, 0 } }
local PARRIES = AnimationSyncLookup { keys = STROKES, values = { 0, 1, 2 } }

local MOTION = {
  attackToHitLookup = HIT_REACTIONS, groundMask = GROUND, groundCheckDistance = 10,
  stopSwimDepth = 1.15, startSwimDepth = 1.35, startSubmergeDepth = 1.9, swimUpSpeed = 1.8,
  turnSpeedInExploration = 12, turnSpeedInCombat = 12, turnSpeedAutoAim = 16, turnSpeedAlignAttackInIdle = 16,
  autoAimRange = 25, minMouseDeltaToUpdateAutoAimTarget = 0.4, cameraAutoAimDelay = 1.5,
  rightHand = ref "RightHand", leftHand = ref "LeftHand",
}

local function model(class, motionController, aims)
  return object(class) {
    Animator { controller = "controllers/" .. class },
    PlayerLandMotor(with(CAPSULE, { jumpHeight = 1.1, gravity = 22, terminalVelocity = 40 })),
    PlayerSwimmingMotor(with(CAPSULE, {
      groundMask = GROUND, grounCheckOffset = 0.3, pushForce = -4, buoyancyForce = 9, adjustmentForce = 2,
    })),
    motionController,
    AnimationEventRelay {},
    GravityWeightAdapter {},
    PlayerSwimIKController { lookAtSmoothing = 2, clampIKWeight = 0.7 },
    AimIK { enabled = aims, weight = 0 },
    LookAtIK { enabled = false, target = ref "Swim Gaze", bodyWeight = 0 },
    BipedIK { enabled = false },
    FootGrounder { enabled = false, layers = GROUND },
    AvatarPrefabSettings {
      model = ref ".", mouthSocket = ref "MouthSocket",
      defaultAimTransform = ref "AimPoint", defaultAimAxis = { 0, 0, 1 }, aimTransforms = { ref "AimPoint" },
      weaponSockets = map(humanoid.sockets, function(socket) return ref(socket.name) end),
    },
    fighter.hitbox {},
    object "Swim Gaze" { position = { 0, 1.6, 6 } },
    humanoid:objects(),
  }
end

local models = {
  warrior = model("Warrior", WarriorMotionController(with(MOTION, {
    attackToParryLookup = PARRIES, blockSpeed = 18, minHoldTimeToBlock = 0.25, rightFoot = ref "RightFoot", leftFoot = ref "LeftFoot",
  })), false),
  ranger = model("Ranger", RangerMotionController(with(MOTION, {})), true),
  mage = model("Mage", MageMotionController(with(MOTION, {})), true),
}

-- Men and women share the skeleton; the avatar makes the difference.
local templates = {}
for class, template in pairs(models) do templates[class .. "_male"], templates[class .. "_female"] = template, template end
return bundle(templates)
