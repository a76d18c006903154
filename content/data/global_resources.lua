-- What a save may ask to be created again, by an id that never changes.
return ResourceCollection { resources = { { id = "loot_bag", asset = "items/loot_bag" } } }
