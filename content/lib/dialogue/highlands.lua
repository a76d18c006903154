-- What is said and asked beyond the High Pass: the road on from the gate to Aldmere, the errands its warden sends the
-- hero on, one after the other, to the fort, the hunting grounds, the beast's lair and the dragon's mountain, and the
-- errands of Aldmere's townsfolk. The database takes it in:
--
--   return DialogueDatabase(highlands.join { actors = ..., quests = ..., conversations = ... })
--
-- Each step of the road is fetched: a thing to find where the step leads, brought back to the one who asked for it,
-- who pays for it and names the next step. So the tracked quest always says where to go.

local items = require "lib/items"

local function line(id, text, links, fields) return with({ id = id, text = text, links = links or {} }, fields or {}) end
local function answer(id, text, links, fields) return with({ id = id, player = true, text = text, links = links or {} }, fields or {}) end
local function state(name, value) return string.format("Quest[%q].State == %q", name, value) end

local GATE = "Beyond the High Pass"
local ROAD = "The Road to Aldmere"

--- Lua that starts the quest `name` with all its entries under way, tracked, its fetch entry (if any) following the pack.
local function begin(name, fetch)
  return string.format([[Quest[%q].State = "active"; Quest[%q].Entry[1].State = "active"; Quest[%q].Entry[2].State = "active"
    Quest[%q].Track = true; %s UpdateQuestTracker()]], name, name, name, name,
    fetch and string.format("StartFetchQuestTracking(%q, 1);", name) or "")
end

--- Lua that ends the quest `name` well, takes what was fetched and pays its reward.
local function finish(name, fetch)
  return string.format([[%s
    Quest[%q].Entry[1].State = "success"; Quest[%q].Entry[2].State = "success"; Quest[%q].State = "success"; Quest[%q].Track = false
    GiveQuestRewardToPlayer(%q); UpdateQuestTracker()]],
    fetch and string.format("RemoveFetchItemsFromPlayerInventory(%q, 1); StopFetchQuestTracking(%q, 1, false)", name, name) or "",
    name, name, name, name, name)
end

--- Ran as the hero comes up the pass: the gate is behind him, and the road on is tracked. The volume that runs it
--- refreshes the tracker itself, which may not be up yet as the scene begins.
local ARRIVAL = {
  condition = state(GATE, "active"),
  lua = string.format([[Quest[%q].Entry[1].State = "success"; Quest[%q].State = "success"; Quest[%q].Track = false
    ShowAlert("The highlands. The road leads down to Aldmere.")
    ]], GATE, GATE, GATE) .. begin(ROAD):gsub("UpdateQuestTracker%(%)", ""),
}

-- The warden's errands, in the order she gives them. `item` is what is fetched (with `count`), `reward` the record of
-- the item she pays with.
local ERRANDS = {
  {
    name = "The Bandit Fort", item = "fort_ledger", reward = 21, gold = 300, exp = 3000,
    description = "The outlaws of the fort west of the Greywood rob Aldmere's carts. Their ledger names who pays them.",
    entries = { "Take the [em]Fort Ledger[/em] from the Bandit Fort, west through the Greywood", "Bring it to Warden Edda in Aldmere" },
    offer = "The bandits in the fort past the Greywood take a toll of every cart. Their captain keeps a ledger of who pays. Bring it to me.",
    waiting = "The fort lies west, past the Greywood. Their ledger, if you please.",
    thanks = "So that is who has been paying them. Take this blade, you have earned it.",
  },
  {
    name = "The Hunting Grounds", item = "deer_hide", count = 3, reward = 22, gold = 350, exp = 4500,
    description = "Aldmere's tanners are short of hides. The hunting grounds north-east of the town are full of deer.",
    entries = { "Hunt three [em]Deer Hides[/em] at the Hunting Grounds, north-east of Aldmere", "Bring them to Warden Edda" },
    offer = "Our tanners sit idle. The herds graze round the hunters' lodge north-east of here. Bring me three deer hides.",
    waiting = "Three hides, from the hunting grounds north-east of the town.",
    thanks = "Good hides. The tanners will be busy again. This rifle was a hunter's; it is yours now.",
  },
  {
    name = "The Beast's Lair", item = "hunters_locket", reward = 23, gold = 450, exp = 6000,
    description = "A hunter went north of the hunting grounds after something larger than a wolf, and did not come back.",
    entries = { "Find the [em]Hunter's Locket[/em] at the Beast's Lair, north of the Hunting Grounds", "Bring it to Warden Edda" },
    offer = "One hunter went north after the thing that takes our cattle, and never came back. Find what is left of him.",
    waiting = "North of the hunting grounds, where the rocks are. Bring back his locket, at least.",
    thanks = "His locket. His wife will want it. She asks you to wear his ring; he would have wanted that.",
  },
  {
    name = "The Dragon of the Mountain", item = "dragon_scale", reward = 24, gold = 1000, exp = 2500,
    description = "The dragon of the mountain burns the high farms. Aldmere asks its end, and a scale to prove it.",
    entries = { "Climb to the [em]Dragon's Lair[/em], up the mountain road past the Hunting Grounds", "Bring a scale to Warden Edda" },
    offer = "Last of all, the dragon. It sleeps on the mountain east of the hunting grounds. End it, and bring me a scale.",
    waiting = "The dragon's lair is up the mountain road from the hunting grounds. Go well.",
    thanks = "A dragon's scale, in Aldmere! The songs will be about you now, and Corwen's stones can come down the mountain.",
    opens_gems = true,
  },
}

local SIDE = {
  PARCEL = "A Parcel for the Ford",
  GOBLET = "The Innkeeper's Goblet",
}

local quests = {
  {
    name = ROAD, description = "The letter's call for help came from Aldmere, the market town down the road from the High Pass.",
    trackable = true, abandonable = false,
    entries = { { text = "Follow the road past the Ford to the market of [em]Aldmere[/em]" }, { text = "Speak to Warden Edda in the square" } },
    fields = { GoldReward = 150, EXPReward = 1000, ItemReward = 20 },
  },
  {
    name = SIDE.PARCEL, description = "Hanne the baker has bread for Osric, who keeps the Ford south of Aldmere.",
    trackable = true, abandonable = true,
    entries = { { text = "Carry the [em]Baker's Parcel[/em] to Osric at the Ford" }, { text = "Give it to Osric" } },
    fields = { GoldReward = 60, EXPReward = 700, ItemReward = 25 },
  },
  {
    name = SIDE.GOBLET, description = "Bertil the innkeeper lost his best goblet to the bandits. Any of them might carry it.",
    trackable = true, abandonable = true,
    entries = { { text = "Take a [em]Stolen Goblet[/em] from the bandits" }, { text = "Bring it to Bertil in Aldmere" } },
    fields = {
      ["FetchItemType 1"] = "Usable", ["FetchItemID 1"] = items.id.stolen_goblet, ["FetchItemQuantity 1"] = 1,
      GoldReward = 120, EXPReward = 900,
    },
  },
}
for _, errand in ipairs(ERRANDS) do
  quests[#quests + 1] = {
    name = errand.name, description = errand.description, trackable = true, abandonable = false,
    entries = { { text = errand.entries[1] }, { text = errand.entries[2] } },
    fields = {
      ["FetchItemType 1"] = items.get(errand.item).fields.type == "QuestItem" and "Quest" or "Usable",
      ["FetchItemID 1"] = items.id[errand.item], ["FetchItemQuantity 1"] = errand.count or 1,
      GoldReward = errand.gold, EXPReward = errand.exp, ItemReward = errand.reward,
    },
  }
end

-- The records that the rewards name: each an item of the tier the next step wants.
local function reward(id, name, type, key) return { id = id, name = name, fields = { Type = type, ID = items.id[key], Amount = 1 } } end
local records = {
  reward(20, "Edda's staff", "Equipable", "ember_staff"),
  reward(21, "Edda's claymore", "Equipable", "wardens_claymore"),
  reward(22, "The hunters' rifle", "Equipable", "marksmans_rifle"),
  reward(23, "The hunter's signet", "Equipable", "duelists_signet"),
  reward(24, "The warden's almanac", "Equipable", "winter_almanac"),
  reward(25, "Osric's bow", "Equipable", "yew_recurve"),
}

--- The warden's conversation: the welcome that ends the road, then each errand offered once the one before is done,
--- waited for, and paid.
local function edda()
  local entries, starts = {}, {}
  local function add(entry, first)
    entries[#entries + 1] = entry
    if first then starts[#starts + 1] = entry.id end
  end
  add(line(1, "You came up the High Pass? Then Oswin had my letter. I am Edda, warden of Aldmere, and we need a blade like yours.", { 2 },
    { condition = state(ROAD, "active"), sequence = "Speak(voice_high)" }), true)
  add(answer(2, "Reeve Oswin sent me.", { 3 }, { script = finish(ROAD, false) }))
  add(line(3, "Then take this staff for the road, and hear what troubles us.", { 10 }, { sequence = "Speak(voice_high)" }))
  for i, errand in ipairs(ERRANDS) do
    local base, before = i * 10, i == 1 and ROAD or ERRANDS[i - 1].name
    local fetch = string.format("DoesPlayerHaveFetchItems(%q, 1)", errand.name)
    add(line(base, errand.offer, { base + 1, base + 2 }, {
      condition = state(before, "success") .. " and " .. state(errand.name, "unassigned"), sequence = "Speak(voice_high)",
    }), true)
    add(answer(base + 1, "I'll see to it.", {}, { script = begin(errand.name, true) }))
    add(answer(base + 2, "Not yet.", {}))
    add(line(base + 3, errand.waiting, { base + 4, base + 5 }, { condition = state(errand.name, "active"), sequence = "Speak(voice_high)" }), true)
    add(answer(base + 4, "It is done.", { base + 6 }, { condition = fetch, script = finish(errand.name, true) }))
    add(answer(base + 5, "I'm on my way.", {}))
    add(line(base + 6, errand.thanks, ERRANDS[i + 1] and { base + 10 } or {}, {
      sequence = "Speak(voice_high)" .. (errand.opens_gems and "; IncreaseGemShopTier()" or ""),
      script = errand.opens_gems and 'Variable["GemTiersOpened"] = Variable["GemTiersOpened"] + 1' or nil,
    }))
  end
  add(line(90, "Aldmere owes you more than it can pay.", {}, {
    condition = state(ERRANDS[#ERRANDS].name, "success"), sequence = "Speak(voice_high)",
  }), true)
  add(line(91, "Welcome to Aldmere, stranger.", {}, { sequence = "Speak(voice_high)" }), true)
  table.insert(entries, 1, line(0, "", starts))
  return { title = "Edda", actor = "Edda", entries = entries }
end

local conversations = {
  edda(),
  {
    title = "Jory", actor = "Jory",
    entries = {
      line(0, "", { 1 }),
      line(1, "Steel from the lowlands, potions from the hills. The best stall in Aldmere, and the only one that haggles.", { 2, 3 },
        { sequence = "Speak(voice_low)" }),
      answer(2, "Show me your wares.", { 4 }, { sequence = "SendMessage(OpenShop, listener)" }),
      answer(3, "Just looking.", {}),
      line(4, "Mind the edges.", {}, { sequence = "Speak(voice_low)" }),
    },
  },
  {
    title = "Hanne", actor = "Hanne",
    entries = {
      line(0, "", { 1, 10, 20 }),
      line(1, "You're going south? Take this to Osric at the Ford, would you? He forgets to eat.", { 2, 3 },
        { condition = state(SIDE.PARCEL, "unassigned") .. " or " .. state(SIDE.PARCEL, "abandoned"), sequence = "Speak(voice_high)" }),
      answer(2, "I'll take it.", { 4 }, {
        script = begin(SIDE.PARCEL, false) .. string.format("; AddUsableItemsToPlayerInventory(%d, 1)", items.id.bakers_parcel),
      }),
      answer(3, "I'm not going that way.", {}),
      line(4, "He's by the water, where the road crosses.", {}, { sequence = "Speak(voice_high)" }),
      line(10, "Has Osric had his bread?", {}, { condition = state(SIDE.PARCEL, "active"), sequence = "Speak(voice_high)" }),
      line(20, "Osric says thank you. He never says thank you.", {}, { sequence = "Speak(voice_high)" }),
    },
  },
  {
    title = "Osric", actor = "Osric",
    entries = {
      line(0, "", { 1, 10 }),
      line(1, "Hanne's bread! Smell that. Here, I've no use for this old bow any more.", {}, {
        condition = state(SIDE.PARCEL, "active") .. string.format(" and GetNumberOfItemsInInventory(0, %d) >= 1", items.id.bakers_parcel),
        script = string.format("RemoveUsableItemsFromPlayerInventory(%d, 1); ", items.id.bakers_parcel) .. finish(SIDE.PARCEL, false),
        sequence = "Speak(voice_low)",
      }),
      line(10, "The river's low this year. Aldmere is up the road to the north; the pass back down is south.", {},
        { sequence = "Speak(voice_low)" }),
    },
  },
  {
    title = "Bertil", actor = "Bertil",
    entries = {
      line(0, "", { 1, 10, 20 }),
      line(1, "The bandits took my best goblet off the cart. Silver, with the maker's name filed off. Bring it back?", { 2, 3 },
        { condition = state(SIDE.GOBLET, "unassigned") .. " or " .. state(SIDE.GOBLET, "abandoned"), sequence = "Speak(voice_low)" }),
      answer(2, "I'll look for it.", {}, { script = begin(SIDE.GOBLET, true) }),
      answer(3, "Buy another.", {}),
      line(10, "Any luck with my goblet?", { 11, 12 }, { condition = state(SIDE.GOBLET, "active"), sequence = "Speak(voice_low)" }),
      answer(11, "Here it is.", { 13 }, {
        condition = string.format("DoesPlayerHaveFetchItems(%q, 1)", SIDE.GOBLET), script = finish(SIDE.GOBLET, true),
      }),
      answer(12, "Not yet.", {}),
      line(13, "That's the one! Drinks are on me. Well, this one is.", {}, { sequence = "Speak(voice_low)" }),
      line(20, "My goblet's back on the shelf, thanks to you.", {}, { sequence = "Speak(voice_low)" }),
    },
  },
}

local actors = {
  { name = "Edda", displayName = "Warden Edda" },
  { name = "Jory", displayName = "Jory the Merchant" },
  { name = "Hanne", displayName = "Hanne the Baker" },
  { name = "Osric", displayName = "Osric of the Ford" },
  { name = "Bertil", displayName = "Bertil the Innkeeper" },
}

local highlands = { arrival = ARRIVAL, road = ROAD, errands = map(ERRANDS, function(errand) return errand.name end) }

--- The database's own tables with the highlands' added after them.
function highlands.join(database)
  local function append(list, more)
    for _, each in ipairs(more) do list[#list + 1] = each end
  end
  append(database.actors, actors)
  append(database.quests, quests)
  append(database.items, records)
  append(database.conversations, conversations)
  return database
end

return highlands
