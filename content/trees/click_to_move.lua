-- Walks to wherever it was last sent, then waits for the next place.
local N = require "lib/ai/nodes"

return BehaviourTree {
  root = Repeater {
    Sequence {
      N.wait_until "destination",
      MoveTo { target = "destination", speed = "walkSpeed", closeEnough = 0.5 },
      N.wait(0.2),
    },
  },
}
