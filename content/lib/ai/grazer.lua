-- The animator controller of a game animal, over the clips of clips/<kind>: it roams at the gaits of `speeds` (walk,
-- trot and run, in metres a second, as its clips go), grazes while "IsGrazing" and stands watching while "IsAlert".
local A, S = require "lib/animator", require "lib/ai/states"

return function(kind, speeds)
  local clips = "clips/" .. kind .. "/"
  local function standing(clip)
    return A.blend("MoveVertical", {
      [0] = clips .. clip, [speeds[1]] = clips .. "walk", [speeds[2]] = clips .. "trot", [speeds[3]] = clips .. "run",
    })
  end
  return AnimatorController {
    layers = {
      A.layer "Base" {
        A.state "Roam" { standing "idle" },
        A.state "Watch" { standing "alert" },
        A.state "Graze" { clip = clips .. "graze" },
        A.state "Hit" { clip = clips .. "hit", S.holds "IsHit" },
        S.afflictions(clips, { "Hit" }),

        A.go({ "Roam", "Watch", "Graze", "Hit" }, "Hit", "Hit", { blend = 0.05 }),
        A.go({ "Roam", "Watch" }, "Graze", "IsGrazing, !ShouldMove", { blend = 0.6 }),
        A.go("Graze", "Roam", "ShouldMove", { blend = 0.25 }),
        A.go("Graze", "Roam", "!IsGrazing", { blend = 0.5 }),
        A.go("Roam", "Watch", "IsAlert, !IsGrazing", { blend = 0.4 }),
        A.go("Watch", "Roam", "!IsAlert", { blend = 0.6 }),
        A.go({ "Hit", "GetUp" }, "Roam", nil, { exit = 0.9 }),
        A.go("Stunned", "Roam", "!IsStunned", { blend = 0.25 }),
      },
    },
  }
end
