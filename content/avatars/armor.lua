-- Every suit's pieces, as "<suit>_<piece>_<gender>". One model serves both genders.

local garments, skin = require "lib/figure/garments", require "avatars/parts/skin"

local slots = {}
for suit, look in pairs(require "lib/figure/suits") do
  for piece, make in pairs(garments[look.cut]) do
    local shapes, bare = make(look)
    local slot = AvatarSlot { slotAsset = SlotAsset { shapes = shapes, painted = bare }, inheritOverlaysFrom = skin }
    slots[suit .. "_" .. piece .. "_male"], slots[suit .. "_" .. piece .. "_female"] = slot, slot
  end
end
return bundle(slots)
