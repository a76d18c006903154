-- The gem shop over several pages: the arrows walk them and stop at both ends, and buying out the last page shows the
-- one before it.
-- run: --size 1280x720
local world = require "support/world"

local function page()
  for _, text in ipairs(texts()) do
    local current, pages = text:match "^(%d+)/(%d+)$"
    if current then return tonumber(current), tonumber(pages) end
  end
  error("the gem shop shows no page: " .. table.concat(texts(), "|"))
end

main_menu()
new_game()
world.clear_enemies()
open_gem_tier()
open_gem_tier()
grant_gems(100000)
grant_experience(30000)
grant_gold(1000000)
press "GemShop"
wait_until(function() return shows "Gem Shop" end, 2, "the gem shop")
local current, pages = page()
assert(current == 1 and pages >= 2, "the open tiers fill " .. pages .. " page(s)")

click "Previous Page"
assert(page() == 1, "Previous went before the first page")
for n = 2, pages do
  click "Next Page"
  assert(page() == n, "Next did not turn to page " .. n)
end
click "Next Page"
assert(page() == pages, "Next went past the last page")

-- Buy the last page out, one item after another: the shop then shows the page before.
for _ = 1, 300 do
  if page() < pages then break end
  local first = find_controls("Slot Template(Clone)")[1]
  pointer_down(first.x, first.y)
  pointer_up()
  wait_frames(1)
  click "Buy"
  if shows "You don't have" then error(table.concat(texts(), "|")) end
end
local now, left = page()
assert(left == pages - 1 and now == left, "the shop shows page " .. now .. " of " .. left .. " once the last was bought out")
