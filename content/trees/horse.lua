-- Comes when it is called, to the place beside the hero that its controller keeps, or else as near as it may.
-- Its controller switches the agent on for that, and off again on arrival.
local N = require "lib/ai/nodes"

return BehaviourTree {
  root = Sequence {
    MoveTo { target = "meetingPoint", closeEnough = "meetingReach" },
    N.send "OnReachedPlayerPosition",
  },
}
