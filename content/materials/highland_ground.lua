-- The highlands' ground, a little warmer than the valley's. Each tile takes a copy that knows its sector.
return Material { color = { 1, 0.97, 0.92, 1 } }
