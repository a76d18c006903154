-- The big number of a Deadly Shot: it leaps out, rises and shrinks away.
local A, P = require "lib/animator", require "lib/palette"

local function leap(size)
  local function scale(time, factor) return { time, factor * size, factor * size, factor * size } end
  return AnimationClip {
    length = 1.2,
    tracks = {
      { path = "Number", property = "position", keys = { { 0, 0, 0, 0 }, { 0.3, 0, 0.4, 0 }, { 1.2, 0, 0.7, 0 } } },
      { path = "Number", property = "scale", keys = { scale(0, 0.4), scale(0.08, 1.4), scale(0.25, 1), scale(1, 1), scale(1.2, 0) } },
    },
    events = { { 1.2, "OnDamagePopupDone" } },
  }
end

return object "Damage Popup" {
  Animator { controller = AnimatorController { layers = { A.layer "Base" {
    A.state "Waiting" {},
    A.state "Show" { clip = leap(1) },
    A.state "ShowCritical" { clip = leap(1.4) },
    A.go("*", "Show", "Show", { blend = 0 }),
    A.go("*", "ShowCritical", "ShowCritical", { blend = 0 }),
  } } } },
  DamagePopup { textMesh = ref "Number", animator = ref ".", damageColor = P.parchment, criticalColor = P.fire },
  object "Number" { TextMesh { size = 0.9 } },
}
