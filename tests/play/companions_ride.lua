-- When the hero rides off, his companions run after him on foot, and have caught up with him, one on each side, soon
-- after he reins in.
local party = require "support/party"

new_game()
party.recruit("Edric", "Come with me", true)
party.recruit("Brenna", "Come along", true)
walk_to(-30, -60)

use "SummonHorse"
wait_until(function() return horse() and horse().state == "Idle" end, 15, "the horse")
local yaw = math.rad(horse().yaw)
walk_to(horse().x + 1.5 * math.cos(yaw), horse().z - 1.5 * math.sin(yaw))
wait_until(function() return shows "Mount" end, 5, "the offer to mount, which no companion keeps from him")
use "Interact"
wait_until(function() return hero().state == "HorseRiding" and horse().state == "Exploration" end, 8, "the saddle")
move(0, 1)
use "HorseSpeedToggle"
use "HorseSpeedToggle"

local trail = 0
ride_to(-60, -10, function() trail = math.max(trail, party.get("Edric").distanceToPlayer) end)
move()
assert(trail > 12, "Edric kept up with a gallop: " .. trail)
wait_until(function()
  return party.get("Edric").distanceToPlayer < 3.5 and party.get("Brenna").distanceToPlayer < 3.5
end, 10, "the companions to catch up")
wait(1)
assert(party.side "Edric" < -0.5 and party.side "Brenna" > 0.5, "they do not keep to his left and right")
