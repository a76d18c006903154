-- The pieces that no game scene wants, at work in the workshop sandbox.
expect_error "LootGold script has been deprecated. Please use the new PickupGold script."
expect_error "LootItem script has been deprecated. Please use the new PickupLoot script."
expect_error "LootQuestItem script has been deprecated. Please use the new PickupLoot script."

load_scene "Sandbox_Workshop"
wait_until(function() return hero() and hero().controllable end, 10, "the hero")
assert(hero().gold == 250, "the head start gave " .. hero().gold .. " gold")

local function walker() return objects("RuntimeAvatarGenerator")[1] end
local start = walker()
local blinks = {}
for _ = 1, 40 do
  wait(0.1)
  blinks[shows "The workshop is open"] = true
end
assert(blinks[true] and blinks[false], "the notice does not blink")
assert(shows "FPS", "no frame rate is shown")
wait(4)
assert(distance_between(start, walker()) > 1, "the walker stands still")

walk_to(2, 8)
wait_until(function() return hero().gold == 257 end, 3, "the old gold")
