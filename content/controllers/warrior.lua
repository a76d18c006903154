local A, S = require "lib/animator", require "lib/player/states"

local function swords(motion) return { [0] = motion "sword", [1] = motion "dual", [2] = motion "great" } end

local function pick(motion) return A.blend("WeaponType", with(swords(motion), { [-1] = motion "fists" })) end

local function swing(name, number)
  local clips = swords(function(stance) return "clips/" .. stance .. "/attack_" .. number end)
  return A.state(name) { A.blend("WeaponType", clips), speedParameter = "AttackSpeed" }
end

-- From a standstill he pushes off the way he is steered at once, while the smoothed axes are still on their way.
local function start()
  local runs = pick(function(stance)
    local clips = { [-180] = "clips/" .. stance .. "/run_b" }
    for _, way in ipairs(require("lib/motion/fighter").DIRECTIONS) do clips[way[2]] = "clips/" .. stance .. "/run_" .. way[1] end
    return A.blend("WalkAngle", clips)
  end)
  return {
    A.state "Start" { runs, tag = "WalkTransition" },
    A.go("Idle", "Start", "InputMagnitude > 0.9", { blend = 0.1, offset = 0.2 }),
    A.go("Start", "Idle", "InputMagnitude <= 0.2"),
    A.go("Start", "Move", nil, { exit = 0.5, offset = 0.5, blend = 0.1 }),
  }
end

local function halt(foot)
  local name = "Halt" .. foot
  return {
    A.state(name) { pick(function(stance) return "clips/" .. stance .. "/halt_" .. foot:lower() end), tag = "WalkTransition" },
    A.go("Move", name, "InputMagnitude <= 0.2, Is" .. foot .. "LegUp", { blend = 0.12 }),
    A.go(name, "Move", "InputMagnitude > 0.2", { blend = 0.1 }),
    A.go(name, "Idle", nil, { exit = 0.85 }),
  }
end

return require "lib/player/controller" {
  stances = { { "fists", "WeaponType == -1" }, { "sword", "WeaponType == 0" }, { "dual", "WeaponType == 1" }, { "great", "WeaponType == 2" } },
  pick = pick,
  casts = require("lib/skill_casts").warrior,
  combat = { start(), halt "Left", halt "Right" },
  actions = {
    A.machine "Swing" {
      swing("First", 1), swing("Second", 2), swing("Third", 3),
      A.go("First", "Second", "Attack", { exit = 0.55, blend = 0.08 }),
      A.go("Second", "Third", "Attack", { exit = 0.55, blend = 0.08 }),
      A.go("Third", "First", "Attack", { exit = 0.75, blend = 0.1 }),
    },
    A.state "Parry" {
      A.blend("ParryID", { [0] = "clips/sword/parry_right", [1] = "clips/sword/parry_left", [2] = "clips/sword/parry_high" }),
      S.state.holds "IsParrying", S.state.sends(nil, "OnParryingEnd"),
    },
    A.go("Parry", "Swing", "Attack", { exit = 0.6, blend = 0.08 }),
    A.go("Parry", "Parry", "Parry, ParryID >= 0", { blend = 0.08 }),
  },
  starts = { { "Swing", "Attack, IsWeaponEquipped, !AreHandsFull" }, { "Parry", "Parry, ParryID >= 0, !AreHandsFull" } },
  shield = A.layer "Shield" {
    mask = "LeftShoulder", weight = 0,
    A.state "Lowered" {},
    A.state "Guard" { clip = "clips/sword/guard" },
    A.go("Lowered", "Guard", "Block > 0.2", { blend = 0.08 }),
    A.go("Guard", "Lowered", "Block < 0.2"),
  },
}
