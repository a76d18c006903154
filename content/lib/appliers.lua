-- What puts the player's settings into effect.

local buses = { "SFX", "UI_SFX" }

return {
  buses = buses,

  --- An object for every scene.
  scene = object "Settings" {
    InitializeAudioOnStart { sfxBusNames = buses },
    ResolutionScale {},
    object "Frame Cap" { ShowForDevice { touch = true }, ApplicationTargetFPS {} },
  },

  --- Components to list after a game camera's Camera.
  camera = {
    Antialiasing { enabled = false }, Vignette { enabled = false }, AmbientOcclusion { enabled = false }, Bloom { enabled = false },
    PostEffectsStack { enabled = false }, DynamicFog { enabled = false }, UnderwaterEffect { enabled = false },
    ViewDistanceController {}, FOVController {}, ImageEffectsController {}, FXProController {},
  },
}
