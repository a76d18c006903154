-- The camera that the player root makes. It orbits a point above and beside the hero's head, so that the middle of the
-- screen, where shots go, is never hidden.

local function shake(name, distance, duration, intensity, decay)
  return { name = name, shakeDistance = distance, shakeDuration = duration, shakeIntensity = intensity, shakeDecay = decay }
end

return object "Main Camera" {
  tag = "MainCamera",
  Camera { nearPlane = 0.1, fieldOfView = 60 },
  require("lib/appliers").camera,
  AudioListener {},
  SimpleRpgCamera {
    aimTarget = ref "Aim Target", collisionLayers = { "Default", "Ground", "Ceiling" },
    targetOffset = { 0.3, 0.4 }, overShoulderOffset = { 0.65, 0.2 }, overShoulderDistance = 2.2,
    originRotation = { 0, 9 }, minAngle = -45, maxAngle = 70, returnSmoothing = 3,
    distance = 4.8, minDistance = 1.2, maxDistance = 9, zoomSpeed = 0.6, zoomSmoothing = 7, fadeDistance = 0.7,
    presets = { { distance = 4.8 }, { distance = 7.5 }, { overShoulder = true } },
  },
  CameraShake { profiles = {
    shake("SwordShake", 0.05, 0.22, 55, 0.5),
    shake("GroundShake", 0.12, 0.5, 42, 0.6),
    shake("StormSkillShake", 0.07, 1.2, 35, 0.8),
  } },
  FlyCamera { flySpeed = 12, lookSensitivity = { 3, 3 }, yLimits = { -85, 85 } },
  object "Aim Target" {},
}
