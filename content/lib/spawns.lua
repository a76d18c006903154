-- Enemies that appear as the hero comes near, go when he leaves, and are remembered: the dead stay dead by their rule.
--
--   spawns.spawner {
--     id = "camp_band", name = "Camp Band", position = { 36, 4, 82 },   -- the id names its state in saves: keep it
--     spawn = 45, despawn = 65, combat = 32,                             -- radii in metres; combat also leashes them
--     squad = true,                                                      -- they answer each other's calls
--     { "bandit", position = { 2, 0, 1 }, yaw = 90 },                    -- a template of characters/, where it stands
--     { "bandit_chief", name = "Chief", respawn = "Never" },             -- "Never" (the default), "EveryTime", or
--     { "wolf", respawn = "AtInterval", after = 300, wander = 9 },       -- back once `after` seconds have passed
--     { "bandit", patrol = "Road Round", scatter = 3, heal = true, keep_place = true },
--   }
--
-- `scatter` puts the character anywhere within that many metres of its place; `heal` lets a wounded one mend while
-- the hero is away; `keep_place` brings a living one back where it was left. A spawner with `creatures = true` is for
-- beasts with minds of their own (lib/ai/bears), which it wakes two seconds after each comes.

local spawns = {}

local function entry(spec, index)
  local point = "Spawn Point " .. index
  return {
    template = "characters/" .. spec[1],
    name = spec.name,
    respawnMode = spec.respawn or "Never",
    respawnTime = spec.after,
    spawnMode = spec.scatter and "Random" or "Fixed",
    spawnRadius = spec.scatter,
    spawnPoint = ref(point),
    idleMode = spec.patrol and "Patrol" or spec.wander and "Wander" or "Static",
    patrolPath = spec.patrol,
    wanderRadius = spec.wander,
    canRegenerateHealth = spec.heal,
    savePosition = spec.keep_place,
  }
end

local function point(spec, index)
  return object("Spawn Point " .. index) { position = spec.position or { 0, 0, 0 }, rotation = { 0, spec.yaw or 0, 0 } }
end

function spawns.spawner(spec)
  return object(spec.name or spec.id) {
    position = spec.position, rotation = { 0, spec.yaw or 0, 0 },
    GameObjectSerializer { id = assert(spec.id, "a spawner needs an id") },
    spec.squad and SquadController {} or false,
    (spec.creatures and DynamicCharacterSpawnCustomScript or DynamicCharacterSpawn) {
      spawnRadius = spec.spawn, despawnRadius = spec.despawn, combatRadius = spec.combat,
      entries = map(spec, entry), squad = spec.squad and ref "." or false,
    },
    map(spec, point),
  }
end

return spawns
