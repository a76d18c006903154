-- Passes straight on, without a loading screen.
return scene "Sandbox_Relay" {
  object "Hook" { SceneAutoLoaderHook { sceneToLoad = "Sandbox_Return", showLoadingScreen = false } },
}
