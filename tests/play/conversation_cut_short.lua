-- A conversation cut short, by a change of scene or by its speaker's going, still ends: the hero can walk again and
-- has his HUD, and nothing of it stays on the screen. A speaker goes by being taken away or by being struck dead.
local village = require "support/village"

local function back_in_control(why, seconds)
  wait_until(function() return hero() and hero().controllable and conversation().hud end, seconds or 10,
    "control and the HUD after " .. why)
  assert(not conversation().talking and not shows "Continue" and not shows "Mira the Healer", "the conversation outlived " .. why)
end

new_game()
village.talk "Mira"
assert(not conversation().hud)
load_scene("Level_Barrow", "Entrance")
back_in_control "a change of scene"

load_scene("Level_Rerod_Map", "Start")
village.talk "Bram"
destroy_object "Bram"
back_in_control "the speaker's going"

-- A townswoman who can be hurt, struck dead in the middle of her words, ends it as surely as one who vanishes.
teleport(-20, -62)
wait(0.3)
local here = hero()
stage(string.format([[return require "lib/townsfolk" {
  name = "Nell", conversation = "Mira", position = { %f, %f, %f }, yaw = 90, mind = {}, looks = { gender = "female" },
}]], here.x - 1.5, here.y, here.z))
wait(0.5)
wait_until(function() return shows "Talk" end, 2, "the prompt to talk to the weaver")
use "Interact"
-- She speaks the healer's lines, under the healer's name.
wait_until(function() return conversation().talking end, 2, "the conversation with the weaver")
local nell
for _, agent in ipairs(agents()) do if agent.name:sub(1, 4) == "Nell" then nell = agent end end
assert(nell, "the weaver is not among the agents")
wound(nell.id, 1000)
wait_until(function()
  for _, each in ipairs(objects "ActorName") do
    if each.name:sub(1, 4) == "Nell" and each.health > 0 then return false end
  end
  return true
end, 3, "the weaver's death")
-- At once, not when her body is cleared away.
back_in_control("the speaker's death", 1)
move(0, 1)
wait(0.5)
move(0, 0)
