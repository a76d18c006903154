-- A fetch quest from the offer to the reward: the tracker follows the herbs as they come and go, the reward pays
-- gold, experience and potions, which drop in a bag when the pack is full, and the quest log, opened while the game
-- waits, shows the quest under way and then done. Tracking and abandoning are worked from the log.
-- run:
-- run: --touch

local village = require "support/village"
local HERBS, SWORD = "Herbs for the Healer", "A Sabre for the Smith"

local function open_log()
  if TOUCH then click "Quests" else press "QuestLog" end
  wait_until(function() return shows "Quests" and shows "Completed" end, 2, "the quest log")
  assert(conversation().time_scale == 0, "the game goes on behind the quest log")
end

local function close_log()
  if TOUCH then click "Close" else press "QuestLog" end
  wait_until(function() return conversation().hud and hero().controllable end, 2, "the quest log to close")
end

new_game()
village.talk "Mira"
village.answer("I'll bring", not TOUCH)
village.finish()
assert(conversation().tracked == HERBS, "the new quest is not tracked")
assert(shows "Pick five heartbloom" and shows "Bring them to Mira")

-- The entry follows the inventory, and the tracker with it.
give("heartbloom", 3)
wait_frames(2)
assert(shows "Pick five heartbloom", "three herbs are not five")
give("heartbloom", 2)
wait_frames(2)
assert(not shows "Pick five heartbloom" and quest(HERBS).entries[1] == "success", "five herbs do not count")
take("heartbloom", 1)
wait_frames(2)
assert(shows "Pick five heartbloom" and quest(HERBS).entries[1] == "active", "a herb let go still counts")
give("heartbloom", 1)

-- The log shows it under way; the track button hides and shows it on the HUD.
open_log()
assert(shows(HERBS) and shows "Mira needs heartbloom", "the log does not show the quest")
assert_tidy()
click "Untrack"
assert(not quest(HERBS).tracked and shows "Track")
click "Track"
assert(quest(HERBS).tracked and conversation().tracked == HERBS)
close_log()
assert(shows "Bring them to Mira", "the tracker did not come back")

-- With a full pack the potions of the reward lie in a bag at the hero's feet.
give("wolf_fang", 100000)
local before, bags = hero(), #objects "ItemContainer"
village.talk "Mira"
village.answer("Here they are", not TOUCH)
village.finish()
local after = hero()
assert(after.gold == before.gold + 40, ("gold %d, then %d"):format(before.gold, after.gold))
assert(after.experience ~= before.experience or after.level > before.level, "no experience was paid")
assert(carried "heartbloom" == 0, "the herbs were not handed over")
assert(#objects "ItemContainer" == bags + 1, "the potions that did not fit are not in a bag")
assert(quest(HERBS).state == "success" and conversation().tracked == nil)

open_log()
assert(not shows(HERBS), "a quest that is done is still listed as under way")
click "Completed"
wait_frames(2)
assert(shows(HERBS) and not can_click "Abandon", "the completed view")
close_log()

-- A quest may be given up from the log, which also clears the tracker.
village.talk "Bram"
local widest = 0
for _ = 1, 60 do
  widest = math.max(widest, jaw_openness "Bram")
  wait_frames(1)
end
assert(widest > 0.3, "Bram's jaw does not follow his voice: " .. widest)
wait_until(function() return jaw_openness "Bram" < 0.02 end, 3, "Bram's jaw to close after his line")
village.answer("I'll take one", not TOUCH)
village.finish()
assert(conversation().tracked == SWORD)
open_log()
click "Active"
wait_frames(2)
click(SWORD)
click "Abandon"
wait_frames(2)
assert(quest(SWORD).state == "abandoned" and not shows "Bring it to Bram", "abandoning")
close_log()
assert(conversation().tracked == nil, "the tracker still shows an abandoned quest")

-- The reeve's letter, a quest item, is fetched too, and sends the hero on to the gate of the High Pass.
village.approach("Oswin", 3)
wait_until(function() return conversation().talking end, 2, "the reeve's welcome")
village.answer("I will", not TOUCH)
village.finish()
take("wolf_fang", 100000)
local tonics = carried "tonic_of_might"
give("sealed_letter", 1)
wait_frames(2)
assert(quest("The Reeve's Letter").entries[1] == "success", "the letter does not count for its quest")
village.talk "Oswin"
village.answer("I found it", not TOUCH)
village.finish()
assert(quest("The Reeve's Letter").state == "success" and carried "sealed_letter" == 0, "the letter was not handed over")
assert(carried "tonic_of_might" == tonics + 1, "the reeve's reward")
assert(quest("Beyond the High Pass").state == "active" and shows "gate of the High Pass", "the way on is not shown")
