-- What the animator controllers of non-player fighters share.
local A = require "lib/animator"
local S = {}

-- Keeps the bool true while the state plays.
function S.holds(parameter) return ToggleParameterOnState { parameterName = parameter } end

-- Drops the requests that a state cannot honour, which would otherwise be played once it is over.
function S.drops(triggers)
  return map(triggers, function(trigger) return ResetTriggerOnStateEnter { parameterName = trigger } end)
end

-- Death, stun and knock-down, which break off anything else. `clips` is their folder and `drops` a list of triggers.
-- The controller must lead on from "GetUp" and "Stunned".
function S.afflictions(clips, drops)
  local down = { "KnockedDown", "Die" }
  return {
    A.state "Die" { clip = clips .. "die" },
    A.state "KnockedDown" { clip = clips .. "knock_down", S.holds "IsKnockedDown", S.drops(drops) },
    A.state "GetUp" { clip = clips .. "get_up", S.holds "IsKnockedDown" },
    A.state "Stunned" { clip = clips .. "stunned", S.drops(drops) },
    A.go("*", "Die", "Die", { except = "Die", blend = 0.1 }),
    A.go("*", "KnockedDown", "KnockDown", { except = down, blend = 0.08 }),
    A.go("KnockedDown", "GetUp", "!KnockDown", { exit = 0.7 }),
    A.go("*", "Stunned", "IsStunned", { except = concat(down, { "GetUp" }) }),
  }
end

-- Walking about with the weapon put away, which drops the requests of `moves`.
function S.explore(moves)
  return A.state "Explore" {
    A.blend("MoveVertical", { [0] = "clips/explore/idle", [1.6] = "clips/explore/walk", [5] = "clips/explore/run" }),
    S.drops(moves),
  }
end

-- Leads back to walking, with or without the weapon in hand.
function S.resume(states, condition, options)
  local armed = condition and condition .. ", IsArmed" or "IsArmed"
  return { A.go(states, "Fight", armed, options), A.go(states, "Explore", condition, options) }
end

return S
