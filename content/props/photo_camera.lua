-- For pictures of the game: it wins the screen from any other camera.
return object "Photo Camera" {
  Camera { depth = 100 }, Antialiasing {}, AmbientOcclusion {}, Bloom {}, PostEffectsStack {}, UnderwaterEffect { enabled = false },
}
