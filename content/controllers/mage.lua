local A = require "lib/animator"

local function weapons(motion) return A.blend("PassiveWeaponWeight", { [0] = motion "staff", [1] = motion "book" }) end

return require "lib/player/controller" {
  stances = {
    { "fists", "!IsWeaponEquipped" }, { "staff", "!IsWeaponPassive" }, { "book", "IsWeaponEquipped, IsWeaponPassive" },
  },
  pick = function(motion) return A.blend("IsWeaponEquipped", { [0] = motion "fists", [1] = weapons(motion) }) end,
  casts = require("lib/skill_casts").mage,
  -- A book's spell burns in the hand for as long as the Mage stands ready.
  combat = InstantiateProjectileOnStateEnter {},
  arms = {
    A.state "Spell" { weapons(function(stance) return "clips/" .. stance .. "/attack" end), speedParameter = "AttackSpeed" },
    A.go("Spell", "Empty", "IsBusy", { blend = 0.06 }),
    A.go({ "Empty", "Draw" }, "Spell", "Attack, IsWeaponEquipped, IsOnFoot, !IsBusy", { blend = 0.08 }),
    A.go("Spell", "Spell", "Attack", { exit = 0.85, blend = 0.1 }),
    A.go("Spell", "Empty", nil, { exit = 0.95, blend = 0.2 }),
  },
}
