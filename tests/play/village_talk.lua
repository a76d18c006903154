-- Talking in the village: by the interact key and by answer keys, a fetch quest from the offer to the reward with the
-- HUD tracker, a bark, and the state of it all kept through a save and a restart.

local function near(name, dx)
  for _, found in ipairs(objects("ActorName")) do
    if found.name == name then return teleport(found.x + (dx or -2), found.z) end
  end
  error("nobody called " .. name)
end

local function shows(text)
  for _, shown in ipairs(texts()) do if shown:find(text, 1, true) then return true end end
  return false
end

if STAGE == nil then
  new_game()
  near "Mira"
  wait(1)
  assert(shows "Talk", "the prompt to talk is not shown")
  press "Interact"
  wait_until(function() return shows "Mira the Healer" end, 2)
  assert(not hero().controllable, "the hero can walk off in the middle of a conversation")
  tap_key "1"
  wait_until(function() return shows "Bless you" end, 2)
  click "Continue"
  wait_until(function() return hero().controllable end, 2)
  assert(shows "Herbs for the Healer", "the tracker does not show the quest")

  give("heartbloom", 5)
  wait(0.5)
  assert(shows "Bring them to Mira", "the tracker does not follow the inventory")
  press "Interact"
  wait_until(function() return shows "Here they are." end, 2)
  click "1. Here they are."
  wait_until(function() return shows "Wonderful" end, 2)
  click "Continue"
  wait_until(function() return hero().controllable end, 2)
  assert(carried "heartbloom" == 0, "the herbs were not taken")
  assert(carried "greater_health_potion" == 2, "the reward item was not given")

  near "Pip"
  wait(1)
  press "Interact"
  wait_until(function() return shows "Pip:" end, 2)

  wait_until(function() return hero().can_save end, 3)
  press "Quicksave"
  wait_frames(2)
  run_again "restored"
else
  main_menu()
  click "Continue"
  wait_until(function() return hero() and hero().controllable end, 10)
  wait(1)
  near "Mira"
  wait(1)
  press "Interact"
  wait_until(function() return shows "Thank you again" end, 2)
  click "Continue"
  wait_until(function() return hero().controllable end, 2)
end
