-- The menus of a game scene, which the HUD stacks above its own screens.

return {}
