-- Comes when it is called. Its controller switches the agent on for that, and off again on arrival.
local N = require "lib/ai/nodes"

return BehaviourTree {
  root = Sequence {
    MoveTo { target = "playerPosition", closeEnough = "followDistance" },
    N.send "OnReachedPlayerPosition",
  },
}
