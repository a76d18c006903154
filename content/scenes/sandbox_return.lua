-- Passes straight on, behind the loading screen.
return scene "Sandbox_Return" {
  object "Loader" { LoadSceneOnStart { sceneName = "Sandbox_Travel" } },
}
