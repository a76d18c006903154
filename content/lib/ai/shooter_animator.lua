-- The animator controller of an outlaw who fights from afar with the hero's clips of `stance` ("bow", "rifle", "staff"
-- or "book"): controllers/bandit_bow and the others. `drawing` gives the bow's states alone.
local A, S = require "lib/animator", require "lib/ai/states"

local MOVES = { "Attack", "Dodge" }

-- The whole shot holds "IsAttacking", and a shot that is broken off gives back what was in the hand.
local function shot(states)
  return A.machine "Attack" {
    ToggleParameterOnState { parameterName = "IsAttacking", onStateMachine = true },
    SendMessageOnState { onExitMessage = "OnCancelProjectile", onStateMachine = true },
    states,
  }
end

--- The bow's states from reaching for an arrow to loosing it, with `hold` of the "Hold" clip spent on the mark. The
--- machine that holds them leads on from "Release".
local function drawing(hold)
  return {
    SendMessageOnState { onExitMessage = "OnDrawBowStringEnd", onStateMachine = true },
    A.state "Nock" { clip = "clips/bow/nock" },
    A.state "Pull" { clip = "clips/bow/pull" },
    A.state "Hold" { clip = "clips/bow/hold" },
    A.state "Release" { clip = "clips/bow/release" },
    A.go("Nock", "Pull", nil, { exit = 1, blend = 0.03 }),
    A.go("Pull", "Hold", nil, { exit = 1, blend = 0.03 }),
    A.go("Hold", "Release", nil, { exit = hold, blend = 0.02 }),
  }
end

local SHOTS = {
  -- Half a second on the mark.
  bow = shot { drawing(0.25), A.go("Release", "Fight", nil, { exit = 1, blend = 0.2 }) },
  rifle = shot {
    A.state "Raise" { clip = "clips/rifle/raise" },
    A.state "Hold" { clip = "clips/rifle/hold" },
    A.state "Fire" { clip = "clips/rifle/fire" },
    A.go("Raise", "Hold", nil, { exit = 1, blend = 0.03 }),
    A.go("Hold", "Fire", nil, { exit = 0.35, blend = 0.02 }),
    A.go("Fire", "Fight", nil, { exit = 1, blend = 0.2 }),
  },
  staff = shot { A.state "Cast" { clip = "clips/staff/attack" }, A.go("Cast", "Fight", nil, { exit = 0.95, blend = 0.2 }) },
  book = shot { A.state "Cast" { clip = "clips/book/attack" }, A.go("Cast", "Fight", nil, { exit = 0.95, blend = 0.2 }) },
}

local function controller(stance)
  local clips = "clips/" .. stance .. "/"
  -- A book's spell burns in the hand for as long as its caster stands ready; nothing is seen in the hand while it
  -- ducks or reels.
  local ready = stance == "book" and SendMessageOnState { onEnterMessage = "OnInstantiateProjectile" } or false
  return AnimatorController {
    layers = {
      A.layer "Base" {
        S.explore(MOVES),
        A.state "Draw" { clip = clips .. "draw" },
        A.state "Sheathe" { clip = clips .. "sheathe", SendMessageOnState { onEnterMessage = "OnCancelProjectile" } },
        A.state "Fight" { A.strafe(stance, { metres = true }), S.drops { "Hit", "Dodge" }, ready },
        SHOTS[stance],
        A.state "Dodge" {
          A.blend("DodgeAngle", {
            [-90] = clips .. "dodge_left", [0] = clips .. "dodge_forward", [90] = clips .. "dodge_right", [180] = clips .. "dodge_back",
          }),
          S.holds "IsDodging",
          ToggleAIProjectileOnState {},
        },
        A.state "Hit" {
          A.blend("HitID", { [0] = clips .. "hit_front", clips .. "hit_right", clips .. "hit_left" }),
          S.holds "IsHit",
          S.drops(MOVES),
          ToggleAIProjectileOnState {},
        },
        S.afflictions("clips/explore/", MOVES),

        A.go({ "Explore", "Draw", "Sheathe", "Fight", "Attack", "Hit" }, "Hit", "Hit", { blend = 0.05 }),
        A.go({ "Explore", "Fight" }, "Draw", "EnterCombat"),
        A.go("Fight", "Sheathe", "EnterExploration"),
        A.go({ "Fight", "Draw", "Attack" }, "Dodge", "Dodge", { blend = 0.05 }),
        A.go({ "Fight", "Draw" }, "Attack", "Attack", { blend = 0.1 }),
        S.resume({ "Draw", "Sheathe", "Dodge", "Hit", "GetUp" }, nil, { exit = 0.9 }),
        S.resume("Stunned", "!IsStunned", { blend = 0.25 }),
      },
    },
  }
end

return setmetatable({ drawing = drawing }, { __call = function(_, stance) return controller(stance) end })
