-- What doors and gates offer, and a hero who comes back unchanged through three scenes that have no hero.
local world = require "support/world"

local TIP = "This gate opens only to its key."
local function at_door(name, prompt) world.approach(world.find("DungeonDoor", name), 0, -1.6, prompt) end

main_menu()
load_scene "Sandbox_Travel"

at_door("Plain Door", "Open")
use "Interact"
wait(0.4)
assert(not shows "Open" and not shows "Close", "a swinging door offers nothing")
wait_until(function() return shows "Close" end, 1, "the door to open")
use "Interact"
teleport(0, 0)
wait(1.5)
assert(not shows "Open", "a door that was left behind offers nothing")
at_door("Plain Door", "Open")

local record = hero_record()
at_door("Potion Door", "Unlock")
use "Interact"
wait(1.5)
assert(shows "Unlock" and hero_record() == record, "a potion opens no door, and is not used up")

world.approach(objects("WorldMapGate")[1], 0, -1.6, "*Locked*")
assert(shows(TIP))
world.approach(objects("Portal")[1], 0, 1.3, "Use")
assert(not shows(TIP))

use "Interact"
wait_until(function() return can_click "Travel On" end, 2, "the crossroads")
click "Travel On"
wait_until(function() return hero() end, 2, "the way back")
wait_for_scene()
assert(scene() == "Sandbox_Travel" and hero().controllable and hero_record() == record)
assert(distance_between(hero(), { x = 6, y = 0, z = -4 }) < 0.1 and math.abs(angle_between(hero().yaw, 270)) < 1)
