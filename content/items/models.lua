-- The template of everything that is held, by the item's key.
local items, weapons = require "lib/items", require "lib/weapons"

local models = {}
for _, item in ipairs(items.all) do
  if item.model then models[item.key] = weapons[item.model.build](with(item.model, { name = item.fields.displayName })) end
end
return bundle(models)
