-- The input sandbox drives the touch controls from the scene: the hero walks ahead with nobody at the screen.
-- run: --touch
load_scene "test_select_screen"
wait_for_scene()
gui_click "08-Simulated touch input"
wait_for_scene()
wait_until(function() return hero() and hero().controllable end, 30, "the hero")
local x, z = hero().x, hero().z
wait(1.5)
assert(hero().z - z > 3 and math.abs(hero().x - x) < 0.5, ("the hero went %.1f, %.1f"):format(hero().x - x, hero().z - z))
