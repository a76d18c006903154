-- Figures that nock, draw and loose arrows with nobody to shoot at, for watching the bow bend: "sandbox/archers/bow"
-- draws again and again, "sandbox/archers/rifle" stands with its musket.
local A, looks, outlaw = require "lib/animator", require "lib/looks", require "lib/ai/outlaw"
local items, shooter_animator = require "lib/items", require "lib/ai/shooter_animator"

local controller = AnimatorController { layers = { A.layer "Base" {
  A.state "Ready" { clip = "clips/bow/idle" },
  A.machine "Shoot" {
    SendMessageOnState { onExitMessage = "OnCancelProjectile", onStateMachine = true },
    shooter_animator.drawing(0.4),
    A.go("Release", "Nock", "IsAttacking", { exit = 1, blend = 0.08 }),
    A.go("Release", "Ready", nil, { exit = 1, blend = 0.25 }),
  },
  A.go("Ready", "Shoot", "IsAttacking", { blend = 0.1 }),
} } }

local MODEL = outlaw.model(controller)
local LOOK = { suit = "hunter", gender = "female", without = { "helmet" }, hair = "tail", model = MODEL }

local function archer(weapon, attack)
  return object("Archer") {
    GenericCharacter { faction = "Bandit" },
    RuntimeAvatarGenerator { recipe = looks.recipe(LOOK) },
    BowIKDummy { weaponItemID = items.id[weapon], quiverItemID = items.id.hide_quiver, attack = attack },
  }
end

return bundle { bow = archer("hunting_bow", true), rifle = archer("old_musket", false) }
