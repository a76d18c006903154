-- A save that holds both scenes.
new_game()
load_scene "Level_Barrow"
load_scene "Level_Rerod_Map"
press "Quicksave"
local save = time_saves()
report("writing a save, the disk aside", save.write_ms, 5, "ms")
report("reading a save", save.read_ms, 5, "ms")
