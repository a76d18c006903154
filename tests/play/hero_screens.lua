-- From the intro into the game, then through loot, inventory, attributes and skills by clicks and drags alone.
-- run: --size 1280x720
-- run: --size 1024x768 --touch
-- run: --size 2400x1080 --touch --fps 15
local screens = require "support/screens"

new_game()

-- Loot a chest: one stack in part, then all the rest.
screens.approach "Mill Chest"
screens.inspect "prompt"
screens.open "Interact"
wait_until(function() return can_click "Take All" end, 3, "the chest's window")
click "x40"
screens.inspect "loot"
click "Take"
click("Quantity Slider", 0.02)
screens.inspect "quantity"
click "Accept"
assert(hero().gold == 1 and shows "x39")
click "Take All"
assert(hero().gold == 40)
click "Close"
wait_until(function() return shows "Search(Empty)" end, 3, "the emptied chest's prompt")

-- Use, move, equip and drop.
wait(4)
screens.open "Inventory"
local wanted, other = "Double-click it to use it.", "Double-tap"
if TOUCH then wanted, other = "Double-tap it to use it.", "Double-click" end
assert(shows(wanted) and not shows(other), "the inventory's hint names the other device")
local power, armor = hero_stat "AttackPower", hero_stat "Armor"
double_click "Slot 3"
assert(hero_stat "AttackPower" > power, "the tonic was not drunk")
drag("Slot 1", "Slot 20")
assert(shows "Health Potion" and locate("7").y > locate("Slot 15").y, "the potions did not move")
click "Gear"
drag("Slot 2", "helmet")
assert(hero_stat "Armor" > armor, "the helmet is not worn")
screens.inspect "inventory"
drag("Slot 1", "Drop")
click "Close"
assert(#objects "LootBag" == 1)

-- Spend the points of a new level.
grant_experience(3000)
screens.inspect "level_up"
assert(shows "Level up!" and shows "+3000 XP")
screens.open "Stats"
local health = hero().max_health
click "More Vitality"
screens.inspect "stats"
click "Close"
screens.inspect "confirmation"
click "Keep"
assert(hero().max_health == health + 10)

-- Buy the first skill that is still locked, and put it on the HUD.
grant_gold(5000)
screens.open "Skills"
repeat
  click "Next Skill"
  wait(0.5)
until shows "Rank 0/"
click "Unlock Rank"
click "Equip"
assert(hero().gold < 5040 and shows "Rank 1/" and can_click "Unequip")
screens.inspect "skills"

-- No description of any class is cut short.
for _, class in ipairs { "Ranger", "Mage", "Warrior" } do
  click(class)
  for _ = 1, 11 do
    assert_tidy()
    click "Next Skill"
    wait(0.45)
  end
end
click "Close"

-- A loaded game reminds the player of the points that are left, and shows the tonic that still works.
wait(0.5)
assert(not shows "Level up!")
autosave()
wait(0.5)
load_scene "Main_Menu"
continue_game()
assert(shows "Level up!" and #objects "BuffIcon" == 1)

spawn("Characters/Bandit", hero().x + 2, hero().z - 4)
wait_until(function() return shows "Bandit" end, 10, "the enemy's bar")
screens.inspect "fight"
