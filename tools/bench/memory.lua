-- Nothing here draws, so the software rasteriser's memory is not counted.
local function round_trips(count)
  for _ = 1, count do
    load_scene "Level_Rerod_Map"
    load_scene "Level_Barrow"
  end
  load_scene "Level_Rerod_Map"
  return frame_stats().rss_mb
end

local before, after = round_trips(2), round_trips(15)
report("memory in the valley, the rasteriser's aside", after, 200, "MB")
report("the same: gained over 30 scene changes", after - before, 2, "MB")
