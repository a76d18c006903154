-- All that is said and asked in the game. docs/content.md tells how to add a conversation, a quest or a bark.
--
-- A conversation's entry 0 is its start. The hero's entries (player = true) are offered as answers; the others are the
-- actor's lines, of which the first whose condition holds comes next. Conditions and scripts are Lua over `Variable`,
-- `Quest` and `Actor` and the game's functions; sequences are commands such as `Speak(voice_low)`.

local items, highlands = require "lib/items", require "lib/dialogue/highlands"
local companions = require "lib/dialogue/companions"

local HEARTBLOOM, SABRE, LETTER = items.id.heartbloom, items.id.bandit_sabre, items.id.sealed_letter

local function line(id, text, links, fields) return with({ id = id, text = text, links = links or {} }, fields or {}) end
local function answer(id, text, links, fields) return with({ id = id, player = true, text = text, links = links or {} }, fields or {}) end
local function quest(name, state) return string.format("Quest[%q].State == %q", name, state) end

local HERBS, SWORD, LETTER_QUEST, GATE = "Herbs for the Healer", "A Sabre for the Smith", "The Reeve's Letter", "Beyond the High Pass"

return DialogueDatabase(highlands.join {
  actors = concat({
    { name = "Player", displayName = "You" },
    { name = "Mira", displayName = "Mira the Healer" },
    { name = "Bram", displayName = "Bram the Smith" },
    { name = "Oswin", displayName = "Reeve Oswin", fields = { FirstTimeTalking = true } },
    { name = "Tilda", displayName = "Tilda the Trader" },
    { name = "Corwen", displayName = "Corwen the Gem Cutter" },
    { name = "Hal", displayName = "Hal the Watchman" },
  }, companions.actors),

  variables = with({ HerbsBrought = 0, TimesHailed = 0, GemTiersOpened = 0 }, companions.variables),

  quests = {
    {
      name = HERBS, description = "Mira needs heartbloom, the red meadow flower, for her salves. It grows by the fields and the mill.",
      trackable = true, abandonable = true,
      entries = { { text = "Pick five [em]heartbloom[/em]" }, { text = "Bring them to Mira" } },
      fields = {
        ["FetchItemType 1"] = "Usable", ["FetchItemID 1"] = HEARTBLOOM, ["FetchItemQuantity 1"] = 5,
        GoldReward = 40, EXPReward = 120,
      },
    },
    {
      name = SWORD, description = "Bram wants to see how the bandits forge their blades. Bring him a Bandit's Sabre.",
      trackable = true, abandonable = true,
      entries = { { text = "Take a [em]Bandit's Sabre[/em]" }, { text = "Bring it to Bram" } },
      fields = {
        ["FetchItemType 1"] = "Equipable", ["FetchItemID 1"] = SABRE, ["FetchItemQuantity 1"] = 1,
        GoldReward = 60, EXPReward = 150, ItemReward = 2,
      },
    },
    {
      name = LETTER_QUEST, description = "A letter to the reeve never arrived. The bandits on the road may know where it went.",
      trackable = true, abandonable = false,
      entries = { { text = "Find the [em]Sealed Letter[/em]" }, { text = "Give it to Reeve Oswin" } },
      fields = {
        ["FetchItemType 1"] = "Quest", ["FetchItemID 1"] = LETTER, ["FetchItemQuantity 1"] = 1,
        GoldReward = 80, EXPReward = 200, ItemReward = 3,
      },
    },
    {
      name = GATE, description = "The letter asks for help from beyond the mountains. The way lies through the gate of the High Pass.",
      trackable = true, abandonable = false,
      entries = { { text = "Go through the [em]gate of the High Pass[/em]" } },
    },
  },

  items = {
    { id = 2, name = "Bram's sword", fields = { Type = "Equipable", ID = items.id.knights_sword, Amount = 1 } },
    { id = 3, name = "The reeve's tonic", fields = { Type = "Usable", ID = items.id.tonic_of_might, Amount = 1 } },
  },

  conversations = concat({
    {
      title = "Mira", actor = "Mira",
      entries = {
        line(0, "", { 1, 10, 20, 30 }),
        line(1, "You look strong enough to bend down. Would you pick heartbloom for me? Five will do.", { 2, 3 },
          { condition = quest(HERBS, "unassigned"), sequence = "Speak(voice_high)" }),
        answer(2, "I'll bring you five.", { 4 }, {
          script = string.format([[Quest[%q].State = "active"; Quest[%q].Entry[1].State = "active"; Quest[%q].Entry[2].State = "active"
            Quest[%q].Track = true; StartFetchQuestTracking(%q, 1); UpdateQuestTracker()]], HERBS, HERBS, HERBS, HERBS, HERBS),
        }),
        answer(3, "Not now.", {}),
        line(4, "Bless you. They grow red by the fields.", {}, { sequence = "Speak(voice_high)" }),
        line(10, "Have you found them? I need five.", { 11, 12, 13 }, {
          condition = quest(HERBS, "active"), sequence = "Speak(voice_high)",
        }),
        answer(11, "Here they are.", { 14 }, {
          condition = string.format("DoesPlayerHaveFetchItems(%q, 1)", HERBS),
          script = string.format([[StopFetchQuestTracking(%q, 1, false)
            Quest[%q].Entry[1].State = "success"; Quest[%q].Entry[2].State = "success"; Quest[%q].State = "success"
            Variable["HerbsBrought"] = Variable["HerbsBrought"] + 5; GiveQuestRewardToPlayer(%q); UpdateQuestTracker()
            AddUsableItemsToPlayerInventory(%d, 2); RemoveFetchItemsFromPlayerInventory(%q, 1)]],
            HERBS, HERBS, HERBS, HERBS, HERBS, items.id.greater_health_potion, HERBS),
        }),
        answer(12, "Take a potion for your trouble, at least.", { 15 }, {
          condition = "DoesPlayerHaveItems(0, 0, 1)",
          script = "RemoveUsableItemsFromPlayerInventory(0, 1)",
        }),
        answer(13, "Still looking.", {}),
        line(14, "Wonderful. Here, these will serve you better than me.", {}, { sequence = "Speak(voice_high)" }),
        line(15, "Kind of you. Then take two of my own back, brewed stronger.", {}, {
          script = "AddUsableItemsToPlayerInventory(0, 2)", sequence = "Speak(voice_high)",
        }),
        line(20, "Thank you again for the heartbloom.", {}, { condition = quest(HERBS, "success"), sequence = "Speak(voice_high)" }),
        line(30, "Changed your mind? The flowers won't pick themselves.", { 2, 3 }, {
          condition = quest(HERBS, "abandoned"), sequence = "Speak(voice_high)",
        }),
      },
    },
    {
      title = "Bram", actor = "Bram",
      entries = {
        line(0, "", { 1, 10, 20 }),
        line(1, "Those bandits carry sabres I'd like a look at. Bring me one and I'll give you a proper sword.", { 2, 3 },
          { condition = quest(SWORD, "unassigned") .. " or " .. quest(SWORD, "abandoned"), sequence = "PlaySoundWithLipSync(voice_low, speaker)" }),
        answer(2, "I'll take one off them.", {}, {
          script = string.format([[Quest[%q].State = "active"; Quest[%q].Entry[1].State = "active"; Quest[%q].Entry[2].State = "active"
            Quest[%q].Track = true; StartFetchQuestTracking(%q, 1); UpdateQuestTracker()]], SWORD, SWORD, SWORD, SWORD, SWORD),
        }),
        answer(3, "Maybe later.", {}),
        line(10, "Got a sabre for me?", { 11, 12 }, { condition = quest(SWORD, "active"), sequence = "PlaySoundWithLipSync(voice_low, speaker)" }),
        answer(11, "Here.", { 13 }, {
          condition = string.format("GetNumberOfItemsInInventory(1, %d) >= 1", SABRE),
          script = string.format([[RemoveEquipableItemsFromPlayerInventory(%d, 1); StopFetchQuestTracking(%q, 1, false)
            Quest[%q].Entry[1].State = "success"; Quest[%q].Entry[2].State = "success"; Quest[%q].State = "success"
            GiveQuestRewardToPlayer(%q); UpdateQuestTracker()]], SABRE, SWORD, SWORD, SWORD, SWORD, SWORD),
        }),
        answer(12, "Not yet.", {}),
        line(13, "Poor steel, but clever. Here, a knight's sword, as promised.", {}, { sequence = "PlaySoundWithLipSync(voice_low, speaker)" }),
        line(20, "That knight's sword treating you well?", {}, { condition = quest(SWORD, "success"), sequence = "Speak(voice_low)" }),
      },
    },
    {
      title = "Oswin", actor = "Oswin",
      entries = {
        line(0, "", { 1, 10, 20, 30 }),
        line(1, "A stranger! Welcome to Rerod. A letter meant for me went missing on the road. Keep an eye out for it?", { 2 }, {
          condition = "Actor.Oswin.FirstTimeTalking", sequence = "Speak(voice_low)",
          script = string.format([[Actor.Oswin.FirstTimeTalking = false
            Quest[%q].State = "active"; Quest[%q].Entry[1].State = "active"; Quest[%q].Entry[2].State = "active"
            Quest[%q].Track = true; StartFetchQuestTracking(%q, 1); UpdateQuestTracker()]],
            LETTER_QUEST, LETTER_QUEST, LETTER_QUEST, LETTER_QUEST, LETTER_QUEST),
        }),
        answer(2, "I will.", {}),
        line(10, "Any sign of my letter?", { 11, 12 }, { condition = quest(LETTER_QUEST, "active"), sequence = "Speak(voice_low)" }),
        answer(11, "I found it.", { 13 }, {
          condition = string.format("DoesPlayerHaveFetchItems(%q, 1)", LETTER_QUEST),
          script = string.format([[RemoveFetchItemsFromPlayerInventory(%q, 1); StopFetchQuestTracking(%q, 1, false)
            Quest[%q].Entry[1].State = "success"; Quest[%q].Entry[2].State = "success"; Quest[%q].State = "success"
            GiveQuestRewardToPlayer(%q)
            Quest[%q].State = "active"; Quest[%q].Entry[1].State = "active"; Quest[%q].Track = true; UpdateQuestTracker()
            AddUsableItemsToPlayerInventory(%d, 1)]],
            LETTER_QUEST, LETTER_QUEST, LETTER_QUEST, LETTER_QUEST, LETTER_QUEST, LETTER_QUEST, GATE, GATE, GATE, items.id.pass_key),
        }),
        answer(12, "Not yet.", {}),
        line(13, "Aldmere, beyond the mountains, begs for help. Here is the key of the High Pass: go through its gate, and down the road to Aldmere.", {}, {
          sequence = "Speak(voice_low)",
        }),
        line(20, "The gate of the High Pass is north-west, past the woods.", {}, { condition = quest(GATE, "active"), sequence = "Speak(voice_low)" }),
        line(30, "Good day to you.", {}, { sequence = "Speak(voice_low)" }),
      },
    },
    {
      title = "Tilda", actor = "Tilda",
      entries = {
        line(0, "", { 1 }),
        line(1, "Potions, blades and whatever the road brings. Buying or selling?", { 2, 3 }, { sequence = "Speak(voice_high)" }),
        answer(2, "Show me your wares.", { 4 }, { sequence = "SendMessage(OpenShop, listener)" }),
        answer(3, "Just looking.", {}),
        line(4, "Take your time.", {}, { sequence = "Speak(voice_high)" }),
      },
    },
    {
      title = "Corwen", actor = "Corwen",
      entries = {
        line(0, "", { 1, 6, 5 }),
        line(1, "I cut gems for those who travel far. I've new stones in from the mountains.", { 2, 3 }, {
          condition = 'Variable["GemTiersOpened"] == 0', sequence = "Speak(voice_low)",
        }),
        answer(2, "Show me the new stones.", { 4 }, {
          sequence = "IncreaseGemShopTier()", script = 'Variable["GemTiersOpened"] = Variable["GemTiersOpened"] + 1',
        }),
        answer(3, "Another time.", {}),
        line(4, "There. The finer pieces are in your gem shop now.", {}, { sequence = "Speak(voice_low)" }),
        -- The last stones come only with the dragon's end (lib/dialogue/highlands).
        line(5, "The rest of my stones are still on the mountain, and so is the dragon.", {}, { sequence = "Speak(voice_low)" }),
        line(6, "The mountain's stones came down at last, now that its dragon is gone. They are in your gem shop.", {}, {
          condition = quest(highlands.errands[#highlands.errands], "success"), sequence = "Speak(voice_low)",
        }),
      },
    },
    {
      title = "Hal", actor = "Hal",
      entries = {
        line(0, "", { 1 }),
        line(1, "Halt! None go through this gate without the key of the High Pass.", { 2 }, {
          sequence = "LockPlayer(); Speak(voice_low)", script = 'Variable["TimesHailed"] = Variable["TimesHailed"] + 1',
        }),
        line(2, "Off you go, then.", {}, { sequence = "UnlockPlayer(); Delay(0.5)" }),
      },
    },
  }, companions.conversations),

  barks = {
    Hal = {
      { text = "Keep to the road after dark.", sequence = "SpeakBark(voice_low)" },
      { text = "The wolves have been bold this year.", sequence = "SpeakBark(voice_low)" },
      { text = "Nobody has come down from the High Pass since spring.", sequence = "SpeakBark(voice_low)" },
    },
  },
})
