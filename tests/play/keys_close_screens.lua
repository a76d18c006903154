-- The key that opens a screen or the pause menu closes it again, but only from the top of the stack.
new_game()

local function screen_open() return can_click "Close" end

press "PauseMenu"
wait_frames(2)
assert(shows "Paused", "the pause menu did not open")
press "PauseMenu"
wait_frames(2)
assert(not shows "Paused" and hero().controllable, "the pause menu did not close")

press "Inventory"
wait_frames(2)
assert(screen_open(), "the inventory did not open")
press "PauseMenu"
wait_frames(2)
assert(shows "Paused", "the pause menu did not open above the inventory")
press "Inventory"
wait_frames(2)
assert(shows "Paused", "the pause menu lost its place")
press "PauseMenu"
wait_frames(2)
assert(not shows "Paused" and screen_open(), "the pause menu did not give the inventory back")
press "Inventory"
wait_frames(2)
assert(not screen_open() and hero().controllable, "the inventory did not close")
