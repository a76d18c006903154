-- squad "Name" { position = ..., memory = { ... }, { "characters/leader", position = ... }, { "characters/other" } }
-- The squad's own object is the members' wander anchor, and `memory` is added to each member's. See docs/ai.md.
local args = require "lib/args"

local function agent_of(template)
  for _, child in ipairs(require(template)) do
    if child.name == "AI" then return child[1] end
  end
  error(template .. " has no agent")
end

return function(name)
  return function(body)
    args.check(body, "squad", "position rotation memory")
    local members, links = {}, {}
    for index, member in ipairs(body) do
      args.check(member, "a member of a squad", "name position rotation")
      local member_name = member.name or name .. " " .. index
      links[index] = ref(member_name)
      members[index] = instance(member[1]) {
        name = member_name,
        position = member.position,
        rotation = member.rotation,
        object "AI" {
          AIRig { memory = with(agent_of(member[1]).memory, body.memory or {}), memoryObjects = { wanderAnchor = ref(name) } },
        },
      }
    end
    return object(name) {
      position = body.position,
      rotation = body.rotation,
      SquadController { squadLeader = links[1], squadMembers = links },
      members,
    }
  end
end
