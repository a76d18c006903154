-- A horse to ride: require "lib/player/horse" { name = "Bramble", body = ..., gallopScale = 1.1 }.
-- `body` is its renderer, and `gallopScale` how much faster than the clip it gallops.
local skeleton, fighter = require("lib/skeletons/quadruped").horse, require "lib/fighter"

local GROUND = { "Default", "Ground" }

-- Along the whole of its side, from beside the muzzle to beside the tail, and out to where a hand would reach for the
-- saddle. In front of the head and behind the tail neither side would be the one meant.
local function mountTrigger(side, x)
  return object(side .. " Mount Trigger") {
    position = { x, 1, 0.1 }, layer = "Interactable",
    BoxCollider { size = { 1.9, 2, 4.8 }, trigger = true, forwardTo = ref ".." },
    RedirectTriggerEvent { onTriggerEnter = call("..", "SetMountingDirection", side == "Left" and 0 or 1) },
  }
end

return function(spec)
  return object(spec.name) {
    tag = "Mount", layer = "Mount",
    CharacterMover { radius = 0.6, height = 2, center = { 0, 1, 0 }, stepOffset = 0.5, slopeLimit = 45, enabled = false },
    Animator { controller = "controllers/horse" },
    HorseLandMotor { characterController = ref ".", jumpHeight = 1.2, gravity = 22, terminalVelocity = 40 },
    HorseSwimmingMotor {
      characterController = ref ".", groundMask = GROUND, grounCheckOffset = 0.3,
      pushForce = -3, buoyancyForce = 8, adjustmentForce = 1.5,
    },
    HorseController {
      characterController = ref ".", aiRig = ref "Agent", staticCollider = ref "Flanks", targetLookAt = ref "Look At",
      dissolveEffect = ref ".", stopGallopDepth = 0.4, stopSwimDepth = 1.1, startSwimDepth = 1.3, turnSpeed = 4,
      goAwayDelay = 20, goAwayDistance = 45, followDistance = 3.5, rootMotionScaleFactor = spec.gallopScale,
      spawnCollisionMask = { "Default", "Enemy", "Companion", "Player" },
      raiderLink = ref "RiderLink", mountSpots = { ref "LeftMountSpot", ref "RightMountSpot" },
      mountTriggers = { ref "Left Mount Trigger", ref "Right Mount Trigger" },
    },
    HorseSwimmingStarter {},
    HorseInteractionStarter {},
    HorseAudioController {
      allowFootsteps = true, spawnGroup = "horse_spawn", walkGroup = "horse_walk", gallopGroup = "horse_gallop",
      jumpGroup = "horse_jump", neighGroup = "horse_neigh", swimGroup = "horse_swim",
    },
    HorseFootstepsController { allowFootsteps = true, groundFootstepsGroup = "horse_step", waterFootstepsGroup = "horse_step_water" },
    HorseParticleController {
      waterSplashPrefab = "effects/water_splash", waterRipplePrefab = "effects/water_ripple",
      swimRipplePrefab = "effects/swim_ripple", rippleOffset = 0.08,
    },
    fighter.dissolve_effect(0.2),
    QuadrupedGrounder {},
    spec.body,
    skeleton:objects(),

    -- Solid for walkers while it stands. As scenery it would also stop the camera, and be cut out of its own paths.
    object "Flanks" { layer = "Companion", BoxCollider { center = { 0, 0.95, 0.1 }, size = { 0.6, 1.5, 2.1 } } },
    -- The head and neck reach out over the chest, at the height of a walker's head.
    object "Head" { layer = "Companion", BoxCollider { center = { 0, 1.75, 1.3 }, size = { 0.4, 0.75, 0.75 } } },
    object "Look At" { position = { 0, 2.15, 0 } },
    object "Agent" { with(require "lib/ai/horse", { enabled = false }) },
    mountTrigger("Left", -1.4), mountTrigger("Right", 1.4),
  }
end
