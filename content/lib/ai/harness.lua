-- The places around a fighter of human size. They do not turn with it, so that those who wait in them can stand still.
local function ring(slots, distance)
  return { numberOfSlots = slots, radius = 360 - 360 / slots, distance = distance }
end

return AttackHarness { attackSlots = ring(4, 1.3), flankingSlots = ring(10, 4.2) }
