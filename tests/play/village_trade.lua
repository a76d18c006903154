-- Trade at Tilda's stall, opened by talk: buying and selling one unit at a time, and each of the four refusals in a
-- message box. Corwen's talk opens the next tier of the gem shop, once.
-- run:
-- run: --touch

local village = require "support/village"
local select = village.select

local function open_stall()
  village.talk "Tilda"
  village.answer("Show me", not TOUCH)
  village.finish(true)
  wait_until(function() return shows "Trade" and can_click "Sell" end, 2, "the stall's window")
  assert(conversation().time_scale == 0 and not conversation().hud, "the world goes on behind the shop")
end

local function refused(message)
  wait_until(function() return shows(message) end, 1, "the message: " .. message)
  click "OK"
  wait_frames(2)
end

new_game()
open_stall()
assert_tidy()

select "Knight's Sword"
click "Buy"
refused "You don't have enough gold to buy this item."

grant_gold(1000)
local gold, potions = hero().gold, carried "health_potion"
select "Health Potion"
assert(shows "x8")
click "Buy"
wait_frames(2)
assert(carried "health_potion" == potions + 1 and hero().gold == gold - 30, "a potion costs 20 times 1.5")
assert(shows "x7", "the stack did not shrink in place")

-- The last of a stock leaves the list.
gold = hero().gold
select "Militia Sword"
click "Buy"
wait_frames(2)
assert(carried "short_sword" >= 1 and hero().gold == gold - 82, "the sword was not sold for 55 times 1.5")
assert(not pcall(select, "Militia Sword"), "a sold-out item is still listed")

click "Sell"
give("sealed_letter", 1)
click "Buy"
click "Sell"
wait_frames(2)
select "Sealed Letter"
click "Sell"
refused "The item you are trying to sell is a quest item and can't be sold."

gold = hero().gold
select "Health Potion"
click "Sell"
wait_frames(2)
assert(hero().gold == gold + 10, "a potion sells for 20 times a half")

-- The stall has room for twenty stacks, five of them hers by now.
give("copper_ring", 16)
click "Buy"
click "Sell"
for _ = 1, 15 do
  select "Copper Ring"
  click "Sell"
  wait_frames(1)
end
select "Copper Ring"
click "Sell"
refused "The shop doesn't have enough free space for you to sell this item."

click "Buy"
wait_frames(2)
give("wolf_fang", 100000)
give("garnet_ring", 100000)
select "Knight's Sword"
click "Buy"
refused "You don't have enough free space in the inventory to buy this item."

click "Close"
wait_until(function() return conversation().hud and hero().controllable and conversation().time_scale > 0 end, 2, "the stall to close")

local tier = conversation().gem_tier
village.talk "Corwen"
village.answer("Show me the new stones", not TOUCH)
village.finish()
assert(conversation().gem_tier == tier + 1, "the gem shop's next tier did not open")

-- He has no more to show until the dragon of the highlands is dead.
village.talk "Corwen"
assert(#conversation().answers == 0, "the gem cutter offers his new stones twice")
village.finish()
assert(conversation().gem_tier == tier + 1, "a second talk opened another tier")
