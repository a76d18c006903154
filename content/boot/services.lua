-- What lives for the whole run. The first scene holds it.
return object "Services" {
  SaveSystem { globalResources = "data/global_resources", maxAutoSaves = 3, maxQuickSaves = 3 },
  SceneManager { sceneLoaderPrefab = "boot/scene_loader", dontDestroyOnLoad = true },
  TimeManager { sfxBusName = "SFX", dontDestroyOnLoad = true },
  TaskManager { dontDestroyOnLoad = true },
  FastTravelDatabase { database = "data/fast_travel" },
}
