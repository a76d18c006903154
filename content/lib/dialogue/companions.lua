-- The talk of the hero's companions: each offers to come along while it stays at home, and asks for orders while it
-- follows him. "<Name>Follows" says which; the conversation's sequence tells the companion to join or to leave.

local function line(id, text, links, fields) return with({ id = id, text = text, links = links or {} }, fields or {}) end
local function answer(id, text, links, fields) return with({ id = id, player = true, text = text, links = links or {} }, fields or {}) end

local function talk(name, voice, lines)
  local follows = string.format("Variable[%q]", name .. "Follows")
  local speak = "PlaySoundWithLipSync(" .. voice .. ", speaker)"
  return {
    title = name, actor = name,
    entries = {
      line(0, "", { 1, 10 }),
      line(1, lines.offer, { 2, 3 }, { condition = follows .. " ~= true", sequence = speak }),
      answer(2, lines.join, { 4 }, { script = follows .. " = true" }),
      answer(3, "Not today.", { 5 }),
      line(4, lines.joined, {}, { sequence = speak .. "; SendMessage(OnStartFollowPlayer, speaker)" }),
      line(5, lines.declined, {}, { sequence = speak }),
      line(10, lines.orders, { 11, 12 }, { condition = follows .. " == true", sequence = speak }),
      answer(11, lines.dismiss, { 13 }, { script = follows .. " = false" }),
      answer(12, "Stay close.", { 14 }),
      line(13, lines.dismissed, {}, { sequence = speak .. "; SendMessage(OnStopFollowPlayer, speaker)" }),
      line(14, lines.stays, {}, { sequence = speak }),
    },
  }
end

return {
  actors = {
    { name = "Edric", displayName = "Sergeant Edric" },
    { name = "Brenna", displayName = "Brenna of the Mill" },
    { name = "Sigrun", displayName = "Sigrun the Sellsword" },
  },
  variables = { EdricFollows = false, BrennaFollows = false, SigrunFollows = false },
  conversations = {
    talk("Edric", "voice_edric", {
      offer = "Twenty years I kept the valley watch, and the bandits never dared the road. They dare it now. Want an old sword at your side?",
      join = "Come with me, Sergeant.",
      joined = "Gladly. I'll keep behind you and watch your back.",
      declined = "As you like. I'll be here by the well.",
      orders = "Orders?",
      dismiss = "Go home and rest, Edric.",
      dismissed = "Aye. You know where to find me.",
      stays = "Where else would I be?",
    }),
    talk("Brenna", "voice_brenna", {
      offer = "Father says the mill can spare me, and I can swing more than a flour sack. Take me along?",
      join = "Come along, Brenna.",
      joined = "At last! Lead the way.",
      declined = "Then I'll keep practising on the scarecrow.",
      orders = "What now?",
      dismiss = "Go back to the mill.",
      dismissed = "Back to the sacks, then. Come and fetch me again.",
      stays = "Right behind you.",
    }),
    talk("Sigrun", "voice_brenna", {
      offer = "Aldmere pays me to sit by its inn and look fierce. I would sooner earn it on the road. Need a blade?",
      join = "Ride with me, Sigrun.",
      joined = "Good. Point me at whatever needs hitting.",
      declined = "I'll be here, looking fierce.",
      orders = "Well?",
      dismiss = "Wait for me in Aldmere.",
      dismissed = "Suit yourself. You know where the inn is.",
      stays = "Always.",
    }),
  },
}
