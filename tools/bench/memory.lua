-- Scene changes back and forth: first without drawing, so that only the game's own memory counts, and then with a
-- picture after each change, so that what each scene gives the GPU counts too.
local function round_trips(count, drawn)
  local function arrive(name)
    load_scene(name)
    if drawn then draw_stats() end
  end
  for _ = 1, count do
    arrive "Level_Rerod_Map"
    arrive "Level_Barrow"
  end
  arrive "Level_Rerod_Map"
  return frame_stats().rss_mb
end

local before, after = round_trips(2), round_trips(15)
report("memory in the valley, the rasteriser's aside", after, 200, "MB")
report("the same: gained over 30 scene changes", after - before, 2, "MB")

-- The first dozen or so changes with drawing let the C library's heaps settle at some 5 MB more, what is in use
-- staying the same within a tenth of that; the 30 changes are counted from there.
local drawn_before, drawn_after = round_trips(8, true), round_trips(15, true)
report("memory in the valley, drawn", drawn_after, nil, "MB")
report("the same, drawn: gained over 30 scene changes", drawn_after - drawn_before, 2, "MB")
