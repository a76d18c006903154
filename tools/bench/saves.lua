-- A save that holds both scenes, and the memory after many changes between them.
local function round_trip()
  load_scene "Level_Barrow"
  load_scene "Level_Rerod_Map"
end

new_game()
round_trip()
press "Quicksave"
local save = time_saves()
report("writing a save, the disk aside", save.write_ms, 5, "ms")
report("reading a save", save.read_ms, 5, "ms")

local before = frame_stats().rss_mb
for _ = 1, 10 do round_trip() end
report("memory gained over 20 scene changes", frame_stats().rss_mb - before, 5, "MB")
