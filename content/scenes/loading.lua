-- Stands between two scenes, behind the loading screen, so that they are never in memory together.
return scene "Loading" {}
