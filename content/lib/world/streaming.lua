-- What a world of tiles needs beside lib/game_scene: a major streamer for the tiles near the hero, a minor one for an
-- outer ring that loops, the floating origin, the seams' stitcher, interiors, the streaming spawner and its loading
-- screen. Give it to lib/game_scene as `streamed`:
--
--   streamed = require "lib/world/streaming" {
--     prefix = "Highlands", tiles = { -3, 2, 0, 5 }, size = 500,      -- the near tiles: Highlands_x-3_z0 and so on
--     ring = { prefix = "Far", tiles = { -3, 2, 0, 5 }, size = 500 },  -- their far forms, shown beyond the near ones
--     templates = { "characters/dragon" },  -- what the tiles spawn that takes long to make: made with the world
--   }

local P, ui, args = require "lib/palette", require "lib/ui", require "lib/args"

local function names(prefix, tiles)
  local list = {}
  for x = tiles[1], tiles[2] do
    for z = tiles[3], tiles[4] do list[#list + 1] = string.format("%s_x%d_z%d", prefix, x, z) end
  end
  return list
end

local function grid(name, spec, tiles)
  args.check(spec, "a grid of lib/world/streaming", "prefix tiles size ring templates")
  return object(name) { SceneCollection {
    prefixScene = spec.prefix, names = names(spec.prefix, tiles), split = { true, false, true }, size = { spec.size, 0, spec.size },
    lowest = { tiles[1], 0, tiles[3] }, highest = { tiles[2], 0, tiles[4] },
  } }
end

local loading = ui.canvas "Streaming Loading Screen" {
  order = 100,
  ui.image "Backdrop" { inset = -8, color = P.mix(P.ink, P.deep, 0.35), blocks = true },
  ui.text "Title" { width = 760, height = 80, y = 20, align = "Center", fontSize = 34, text = "The road goes ever on" },
  ui.bar "Progress" { width = 560, height = 16, y = -80, fill = 0 },
}

return function(spec)
  return function(pose, spawn)
    return object "World" {
      grid("Grid", spec, spec.tiles),
      spec.ring and grid("Ring", spec.ring, spec.ring.tiles) or nil,
      object "Major Streamer" {
        tag = "SceneStreamer",
        -- With a ring, the far form takes over two tiles out.
        Streamer { sceneCollection = ref "../Grid", streamerActive = false, loadingRange = { 1, 0, 1 }, canUnloadResources = true,
          deloadingRange = spec.ring and { 1, 0, 1 } or { 2, 0, 2 }, terrainNeighbours = ref "../Seams" },
      },
      spec.ring and object "Minor Streamer" {
        tag = "SceneStreamer",
        Streamer { sceneCollection = ref "../Ring", streamerActive = false, looping = true, useLoadingRangeMin = true,
          canUnloadResources = true,
          loadingRange = { 2, 0, 2 }, loadingRangeMin = { 1, 0, 1 }, deloadingRange = { 2, 0, 2 } },
      } or nil,
      object "Seams" { TerrainNeighbours { worldMover = ref "../Mover" } },
      object "Mover" { WorldMover { streamerMajor = ref "../Major Streamer", streamerMinors = spec.ring and { ref "../Minor Streamer" } or {}, tileRange = { 1, 0, 1 } } },
      object "Interiors" { tag = "ColliderStreamerManager", ColliderStreamerManager {} },
      spec.templates and object "Templates" { StreamingTemplates { templates = spec.templates } } or nil,
      with(loading, { StreamingLoadingScreen {
        loadingBarImage = ref "Progress/Fill", turnOffDelay = 0.5,
        streamers = { ref "../Major Streamer", spec.ring and ref "../Minor Streamer" or nil },
      } }),
      object "Player Spawner"(with(pose, { StreamingPlayerSpawner {
        playerPrefab = "characters/player", spawnCollection = ref "Spawn Points", spawnLocation = spawn, loadingScreen = ref "../Streaming Loading Screen",
        colliderStreamerManager = ref "../Interiors", majorStreamer = ref "../Major Streamer",
        minorStreamers = { spec.ring and ref "../Minor Streamer" or nil },
      } })),
    }
  end
end
