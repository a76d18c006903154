return object "Scene Loader" {
  SceneLoader {
    loadingScreenPrefab = "boot/loading_screen", loadingBarPath = "Progress/Fill", loadingTips = "boot/loading_tips",
    loadingScreenScene = "Loading", fallbackScene = "Main_Menu",
  },
}
