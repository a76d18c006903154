-- The whole game from the launch to the dragon's death, as a newcomer plays it with the keys and the mouse alone:
-- talking, trading, following the tracked quests, riding across the streamed highlands, travelling by the map, and
-- fighting every kind of enemy with all three classes and a companion. A save in Aldmere is loaded by a second run of
-- the game, which goes on to the dragon. Neither run may log a warning.
-- run:
local journey, beyond = require "support/journey", require "support/journey_beyond"

local function verdict()
  assert(#warnings() == 0, "the game warned: " .. table.concat(warnings(), "; "))
end

if STAGE == "aldmere" then
  continue_game()
  journey.resumed()
  beyond.play "aldmere"
  verdict()
  return
end

journey.valley()
journey.barrow()
journey.to_the_reeve()
journey.over_the_pass()
journey.to_aldmere()
journey.save_and_quit()
verdict()
run_again "aldmere"
