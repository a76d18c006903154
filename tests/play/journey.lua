-- The whole game from the launch to the dragon's death, as a newcomer plays it with the keys and the mouse alone:
-- talking, trading, following the tracked quests, riding across the streamed highlands, travelling by the map, and
-- fighting every kind of enemy with all three classes and a companion. A save in Aldmere is loaded by a second run of
-- the game, which goes on to the dragon. Neither run may log a warning, and a run that does fails.
-- run:
local journey, beyond, world = require "support/journey", require "support/journey_beyond", require "support/world"

local function verdict()
  assert(#warnings() == 0, "the game warned: " .. table.concat(warnings(), "; "))
end

if STAGE == "a warning" then
  -- The game warns when the pause menu refuses to save, as it does in mid-jump.
  new_game()
  use "JumpDodgeKick"
  wait_frames(4)
  world.pause()
  click "Save Game"
  wait_frames(2)
  assert(not pcall(verdict), "the journey's verdict lets a warning pass")
  return
end

if STAGE == "aldmere" then
  continue_game()
  journey.resumed()
  beyond.play "aldmere"
  journey.note "the journey is over"
  verdict()
  return
end

run_again "a warning"
journey.valley()
journey.barrow()
journey.to_the_reeve()
journey.over_the_pass()
journey.to_aldmere()
journey.save_and_quit()
verdict()
run_again "aldmere"
