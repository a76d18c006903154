-- What every scene with a hero in it holds:
--
--   require "lib/game_scene" {
--     id = "valley",                                  -- names its state in saves; unique across the game
--     spawns = { Start = { position = { 0, 2, 0 }, yaw = 90 }, ["Cave Mouth"] = { ... } },
--     spawn = "Start",                                -- where the hero appears unless a portal names another point
--     testing = true,                                 -- a sandbox: a new hero gets the start kit at once
--     streamed = require "lib/world/streaming" {...}, -- a world of tiles: its streamers and spawner (see there)
--   }

local args = require "lib/args"

local function pose(point)
  args.check(point, "a spawn point", "position yaw")
  return { position = point.position, rotation = { 0, point.yaw or 0, 0 } }
end

local function spawnPoints(spawns)
  local points, references = {}, {}
  for name, point in sorted_pairs(spawns) do
    points[#points + 1] = object(name)(pose(point))
    references[#references + 1] = ref(name)
  end
  return object "Spawn Points" { SpawnCollection { spawnLocations = references }, points }
end

return function(spec)
  args.check(spec, "game_scene", "id spawns spawn testing streamed")
  local spawns, spawn = spec.spawns or { Start = { position = { 0, 0, 0 } } }, spec.spawn or "Start"
  return {
    object "Scene State" {
      UniqueIDRegistry {},
      SceneDataCollector { id = assert(spec.id, "a game scene needs an id") },
      RuntimeObjectManager { collector = not spec.streamed and ref "." or nil, majorStreamer = spec.streamed and ref "World/Major Streamer" or nil },
    },
    require "lib/core_scene",
    require "lib/combat_scene",
    require "lib/player/scene",
    require("lib/appliers").scene,
    object "Navigation" { NavigationMesh {} },
    object "Dialogue" { DialogueSystemUtils {}, instance "ui/conversation" {} },
    object "Snapshot Camera" { Camera {}, UnderwaterEffect { enabled = false }, SaveSnapshotCamera { camera = ref "." } },
    spawnPoints(spawns),
    spec.streamed and spec.streamed(pose(assert(spawns[spawn], "no spawn point " .. spawn)), spawn) or
    object "Player Spawner"(with(pose(assert(spawns[spawn], "no spawn point " .. spawn)), {
      PlayerSpawner {
        playerPrefab = "characters/player", spawnCollection = ref "Spawn Points", spawnLocation = spawn, isTesting = spec.testing,
      },
    })),
  }
end
