-- A companion does not swim: it follows the hero out along the pier, waits there while he dives for the lake's chest,
-- and goes on with him once he has climbed out.
local party, valley = require "support/party", require "support/valley"

new_game()
party.recruit("Edric", "Come with me", true)

local deepest = math.huge
local plain_wait = wait
-- Every wait of the dive watches how low Edric goes.
function wait(seconds)
  plain_wait(seconds)
  deepest = math.min(deepest, party.get("Edric").y)
end
valley.raise_the_sunken_chest()
wait = plain_wait
assert(deepest > 0, ("Edric went into the lake, down to %.1f m"):format(deepest))

walk_to(-10, -40)
wait_until(function() return party.get("Edric").distanceToPlayer < 4 end, 20, "Edric to catch up")
