-- Talking in the village: by the interact key or a finger, started by walking up or only the first time, answered by
-- key, click or tap, and the watchman's barks.
-- run:
-- run: --touch --size 960x540

local village = require "support/village"

new_game()

-- Asked by the interact key, answered by the keys 1 to 4 and by a click.
village.talk "Mira"
assert(not hero().controllable and not conversation().hud, "the hero walks and the HUD shows during a conversation")
assert(conversation().speaker == "Mira the Healer", conversation().speaker)
assert(shows "Mira the Healer" and shows "Five will do.", "the conversation screen is not up")
assert_tidy()
village.answer("I'll bring", not TOUCH)
assert(quest("Herbs for the Healer").state == "active")
village.finish()
assert(shows "Herbs for the Healer", "the tracker does not show the new quest")

-- The first time the reeve is met, he speaks up by himself; after that he waits to be asked.
village.approach("Oswin", 3)
wait_until(function() return conversation().talking end, 2, "the reeve to hail the newcomer")
village.answer("I will", false)
village.finish()
assert(not actor_field("Oswin", "FirstTimeTalking"))
village.approach("Oswin", 3)
wait(1)
assert(not conversation().talking and shows "Talk", "the reeve talks again by himself")
use "Interact"
wait_until(function() return conversation().line:find "letter" end, 2, "the reeve's question about the letter")
village.answer("Not yet", not TOUCH)
village.finish()

-- The watchman hails whoever comes near, every time.
for time = 1, 2 do
  village.approach("Hal", 2.5)
  wait_until(function() return conversation().talking end, 2, "the watchman's hail")
  village.finish()
  assert(dialogue_variable("TimesHailed") == time)
end

-- Asked again, the watchman calls out a line of his own each time, and takes no control for it.
local heard = {}
for _ = 1, 2 do
  wait_until(function() return shows "Talk" end, 2, "the prompt to talk to Hal")
  use "Interact"
  wait_until(function() return shows "Hal the Watchman:" end, 2, "Hal's bark")
  assert(hero().controllable and not conversation().talking, "a bark takes control away")
  for _, text in ipairs(texts()) do if text:find "^Hal the Watchman:" then heard[#heard + 1] = text end end
  wait(3.5)
end
assert(#heard == 2 and heard[1] ~= heard[2], "Hal said " .. table.concat(heard, " / "))
