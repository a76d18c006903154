-- Who fights whom. Factions of one camp are allies and cannot hurt each other. Those who are neither allies nor
-- enemies are neutral: they leave each other alone, but can be hurt.

-- In the order of the game's Faction enumeration.
local FACTIONS = {
  "Neutral", "Player", "Companion", "Guard", "Bandit", "TownNPC", "Prey_FarmAnimal", "Prey_SavanaAnimal",
  "Predator_Wolf", "Prey_ForestRodent", "Predator_ForestAnimal", "AggressiveAnimal", "Predator_Dragon",
}

local FIGHTERS = { "Player", "Companion", "Guard" }
local PREY = { "Prey_FarmAnimal", "Prey_SavanaAnimal", "Prey_ForestRodent" }
local PREDATORS = { "Predator_Wolf", "Predator_ForestAnimal", "Predator_Dragon" }

-- Townsfolk are neutral to the hero, who can therefore strike them and make them run; outlaws and beasts are a danger
-- to them as to him. His companions are of the village, and its people never take them for a threat.
local CAMPS = { FIGHTERS, PREY, { "Companion", "TownNPC" } }
local FEUDS = {
  { FIGHTERS, concat(PREDATORS, { "Bandit", "AggressiveAnimal" }) },
  { { "TownNPC" }, { "Predator_Wolf", "Predator_ForestAnimal", "Bandit", "AggressiveAnimal" } },
  { PREDATORS, PREY },
  { { "Predator_Dragon" }, { "Bandit", "TownNPC" } },
}

local function has(list, faction)
  return #map(list, function(member) return member == faction or nil end) > 0
end

local function allied(a, b)
  for _, camp in ipairs(CAMPS) do
    if has(camp, a) and has(camp, b) then return true end
  end
  return a == b
end

local function hostile(a, b)
  for _, feud in ipairs(FEUDS) do
    if has(feud[1], a) and has(feud[2], b) or has(feud[1], b) and has(feud[2], a) then return true end
  end
  return false
end

local function matrix(holds)
  local rows = {}
  for row, a in ipairs(FACTIONS) do
    rows[row] = {}
    for column, b in ipairs(FACTIONS) do rows[row][column] = holds(a, b) end
  end
  return rows
end

local function named(factions)
  local entries = {}
  for id, name in ipairs(factions) do entries[id] = { name = name, id = id } end
  return entries
end

return FactionSettings {
  factions = named(FACTIONS),
  maxID = #FACTIONS,
  conflictMasks = matrix(hostile),
  allianceMasks = matrix(allied),
  neutralityMasks = matrix(function(a, b) return not (hostile(a, b) or allied(a, b)) end),
}
