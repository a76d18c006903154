-- What the scripts about bears and other creatures with minds of their own share.
local beasts = {}

--- Stages a bear of lib/ai/bears at x, z facing `yaw`, with fields of its mind in Lua source.
function beasts.stage(name, x, z, yaw, mind)
  stage(('return object "%s Den" { position = { %g, 0, %g }, rotation = { 0, %g, 0 }, require("lib/ai/bears").bear { name = "%s", level = 3, stats = { maxHealth = 160, physicalDamage = { min = 16, max = 24 } }, drops = { xp = 10 }, mind = { %s } } }')
    :format(name, x, z, yaw, name, mind or ""))
  wait_frames(3)
  return beasts.named(name)
end

--- Every creature, alive or dead; see creatures().
function beasts.named(name)
  for _, creature in ipairs(creatures()) do
    if creature.name == name then return creature end
  end
end

function beasts.near(place, radius, living)
  local found = {}
  for _, creature in ipairs(creatures()) do
    if distance_between(creature, place) < radius and (not living or (creature.health or 0) > 0) then found[#found + 1] = creature end
  end
  return found
end

function beasts.await(name, test, seconds, what)
  wait_until(function()
    local creature = beasts.named(name)
    return creature and test(creature)
  end, seconds, what)
  return beasts.named(name)
end

function beasts.from_home(creature)
  return distance_between(creature, { x = creature.home_x, z = creature.home_z })
end

return beasts
