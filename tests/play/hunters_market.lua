-- What the hunt brings home sells at Tilda's stall, at half of what each is worth.
local village = require "support/village"

new_game()
for key, count in pairs { deer_hide = 2, venison = 1, antler = 1, hare_pelt = 1, hare_meat = 1 } do give(key, count) end
village.talk "Tilda"
village.answer("Show me", true)
village.finish(true)
wait_until(function() return shows "Trade" and can_click "Sell" end, 2, "the stall's window")
click "Sell"
wait_frames(2)
for _, sale in ipairs { { "Deer Hide", 9 }, { "Antler", 15 }, { "Venison", 6 }, { "Hare Pelt", 2 }, { "Hare Meat", 2 } } do
  local gold = hero().gold
  village.select(sale[1])
  click "Sell"
  wait_frames(2)
  assert(hero().gold == gold + sale[2], ("%s sold for %d, not %d"):format(sale[1], hero().gold - gold, sale[2]))
end
assert(carried "deer_hide" == 1 and carried "antler" == 0, "the sales did not leave the pack")
click "Close"
