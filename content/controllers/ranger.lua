local A, S = require "lib/animator", require "lib/player/states"

local READY = "IsAttacking, IsInCombatMode, IsOnFoot, !IsBusy"

local function quick(name, clip) return A.state(name) { clip = clip, speedParameter = "AttackSpeed" } end

-- Even the shortest press goes through the whole draw, and then shoots.
local bow = A.machine "Bow" {
  S.machine.sends(nil, "OnDrawBowStringEnd"),
  DestroyActiveProjectileOnStateExit { onStateMachine = true },
  quick("Nock", "clips/bow/nock"), quick("Pull", "clips/bow/pull"),
  A.state "Hold" { clip = "clips/bow/hold" },
  quick("Release", "clips/bow/release"),
  A.entry("Pull", "HasArrowInHand"),
  A.go("Nock", "Pull", nil, { exit = 1, blend = 0.03 }),
  A.go("Pull", "Hold", nil, { exit = 1, blend = 0.03 }),
  A.go("Hold", "Release", "!IsAttacking", { blend = 0.02 }),
  A.go("Release", "Nock", "IsAttacking", { exit = 0.5, blend = 0.08 }),
  A.go("Release", "Empty", nil, { exit = 1, blend = 0.25 }),
}

local rifle = A.machine "Rifle" {
  quick("Raise", "clips/rifle/raise"),
  A.state "Hold" { clip = "clips/rifle/hold" },
  quick("Fire", "clips/rifle/fire"),
  A.go("Raise", "Hold", nil, { exit = 1, blend = 0.03 }),
  A.go("Hold", "Fire", "!IsAttacking", { blend = 0.02 }),
  A.go("Fire", "Hold", "IsAttacking", { exit = 0.9, blend = 0.08 }),
  A.go("Fire", "Empty", nil, { exit = 1, blend = 0.25 }),
}

return require "lib/player/controller" {
  stances = { { "fists", "WeaponType == -1" }, { "bow", "WeaponType == 0" }, { "rifle", "WeaponType == 1" } },
  pick = function(motion) return A.blend("WeaponType", { [-1] = motion "fists", [0] = motion "bow", [1] = motion "rifle" }) end,
  casts = require("lib/skill_casts").ranger,
  saving = "Saving_AllowedBase",
  armsAtRest = CheckSavingPrivilege { parameterName = "Saving_AllowedAttack" },
  arms = {
    bow, rifle,
    A.go({ "Bow", "Rifle" }, "Empty", "IsBusy", { blend = 0.06 }),
    A.go({ "Bow", "Rifle" }, "Empty", "Attack_EnterSwimming"),
    A.go({ "Empty", "Draw" }, "Bow", READY .. ", WeaponType == 0, IsQuiverEquipped", { blend = 0.08 }),
    A.go({ "Empty", "Draw" }, "Rifle", READY .. ", WeaponType == 1", { blend = 0.08 }),
  },
}
