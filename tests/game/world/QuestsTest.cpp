/*
 * Plays quests through with the real hero: fetch tracking, rewards, the quest tracker of the HUD,
 * the quest log, sequencer commands and a conversation cut short by a death. SetUp builds a small
 * yard and a dialogue database with three quests, and most checks rely on the names, ids and
 * amounts given there. Calls go either straight to the game's classes or, through Lua, to the
 * functions that dialogue scripts use, and the results are read from the inventory, the quest
 * states, the UI or the log. An expected error is announced before the call that raises it.
 */
#include "engine/dialogue/Dialogue.h"
#include "engine/object/Scenes.h"
#include "engine/ui/Text.h"
#include "game/core/characters/Character.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/items/IIntractableItem.h"
#include "game/core/items/Inventory.h"
#include "game/core/items/ItemContainer.h"
#include "game/core/items/ItemDatabase.h"
#include "game/core/trade/GemShop.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/UIQuestTracker.h"
#include "game/ui/screens/QuestLogWindow.h"
#include "game/world/quests/FetchQuestTrackingSystem.h"
#include "support/EngineTest.h"

using namespace Velmorian;

namespace {

// Usable 20 is heartbloom, 61 the sealed letter (a quest item), equipable 2 the bandit's sabre and 3 a knight's sword.
constexpr int HERB = 20, LETTER = 61, SABRE = 2, SWORD = 3;

/// The real hero in a yard, with quests of each kind of fetch.
class QuestsTest : public WarmGameTest {
protected:
    // Puts the database and the services in place before the scene is loaded, then lets half a
    // second run so that the hero can finish initializing. If he has not, the assertion keeps the
    // test body from running, as the tests reach the pack and the trackers through him.
    void SetUp() override {
        Assets::AddSource("scenes/quest_yard", R"(return scene "Quest_Yard" {
            require "lib/game_scene" { id = "quest_yard" },
            object "Ground" { layer = "Ground", position = { 0, -0.5, 0 }, BoxCollider { size = { 200, 1, 200 } } },
        })");
        // Three covers entry states and markup, Herbs one fetch of each item type plus a reward,
        // and Odd a reward of a type that cannot be paid. ItemReward points into items by id: 1 is
        // sword 3 with an amount of 3, and 2 is the letter.
        Assets::AddSource("dialogue/quest_test", R"(return DialogueDatabase {
            quests = {
                { name = "Three", state = "active", tracked = true, entries = {
                    { text = "One", state = "active" }, { text = "Two", state = "success" }, { text = "[em]Three[/em]", state = "active" },
                    { text = "Four", state = "active" } } },
                { name = "Herbs", state = "active", tracked = true, abandonable = true, entries = { { text = "Pick", state = "active" }, { text = "Go", state = "active" } },
                  fields = { ["FetchItemType 1"] = "Usable", ["FetchItemID 1"] = 20, ["FetchItemQuantity 1"] = 3,
                             ["FetchItemType 2"] = "Quest", ["FetchItemID 2"] = 61, ["FetchItemQuantity 2"] = 1,
                             ["FetchItemType 3"] = "Equipable", ["FetchItemID 3"] = 2, ["FetchItemQuantity 3"] = 1,
                             GoldReward = 25, EXPReward = 40, ItemReward = 1 } },
                { name = "Odd", state = "active", fields = { GoldReward = 5, ItemReward = 2 } },
            },
            items = {
                { id = 1, fields = { Type = "Equipable", ID = 3, Amount = 3 } },
                { id = 2, fields = { Type = "Quest", ID = 61, Amount = 1 } },
            },
        })");
        Dialogue::UseDatabase(*Assets::Load<DialogueDatabase>("dialogue/quest_test"));
        Instantiate(*Assets::Load<GameObject>("boot/services"));
        Scenes::Load("Quest_Yard");
        RunFor(0.5f);
        ASSERT_TRUE(PlayerController::Exists() && Player().IsFullyInitialized());
    }

    static PlayerController& Player() { return PlayerController::Required(); }
    static Inventory& Pack() { return Player().GetInventory(); }
    static FetchQuestTrackingSystem& Tracking() { return *Player().GetFetchQuestTrackingSystem(); }
    // The result goes by way of a dialogue variable, from which it is read back. A call that
    // returns no value sets the variable to nil, which lets the same helper run plain commands.
    static Data Lua(std::string_view expression) {
        Dialogue::RunLua(fmt::format("Variable.Answer = {}", expression));
        return Dialogue::Variable("Answer");
    }
    /// The text of the descendant of that name.
    static std::string Text(const GameObject& root, std::string_view name) {
        // Takes the first match by part of the name and searches inactive objects too, so a hidden
        // text can be read. The fallback makes a missing text fail the comparison instead of
        // crashing.
        for (const Engine::Text* text : root.GetComponentsInChildren<Engine::Text>(Inactive::Include))
            if (text->Owner().GetName().find(name) != std::string::npos) return text->GetText();
        return "(none)";
    }
    static int Bags() {
        int bags = 0;
        for (const ItemContainer* bag : Scenes::FindAll<ItemContainer>())
            if (bag->Owner().GetName().starts_with("Loot")) ++bags;
        return bags;
    }
};

TEST_F(QuestsTest, ATrackedEntryFollowsTheInventoryOnceItChanges) {
    Lua("StartFetchQuestTracking('Herbs', 1)");
    // 1.7 is cut to entry 1, so it meets the tracker that is already there.
    Lua("StartFetchQuestTracking('Herbs', 1.7)");
    EXPECT_NE(Tracking().FindTracker("Herbs", 1), nullptr);
    EXPECT_EQ(Tracking().Save()->trackers.size(), 1u) << "tracking twice keeps one tracker";
    EXPECT_EQ(Dialogue::QuestEntryState("Herbs", 1), "active") << "a new tracker waits for a change";

    // Herbs asks for three of usable 20 in its first entry, so exactly three fulfil it and
    // removing them brings the entry back to active.
    Pack().AddUsableItem(HERB, 3);
    EXPECT_EQ(Dialogue::QuestEntryState("Herbs", 1), "success");
    Pack().DestroyInventoryItem(ItemType::Usable, HERB, 3);
    EXPECT_EQ(Dialogue::QuestEntryState("Herbs", 1), "active") << "the emptied slot counts";

    for (int entry : {0, 13}) {
        ExpectError("Fetch quest entry number must be between 1 and 12");
        Tracking().AddTracker("Herbs", entry);
    }
}

TEST_F(QuestsTest, TheQuestItemFetchSeesTheQuestItemsAndStoppingMayTakeThemAway) {
    Lua("StartFetchQuestTracking('Herbs', 2)");
    EXPECT_FALSE(Lua("DoesPlayerHaveFetchItems('Herbs', 2)").Bool());
    // The entry asks for the type Quest, yet the letter enters the pack as a usable item; both the
    // Lua query and the tracker must find it there.
    Pack().AddUsableItem(LETTER, 1);
    EXPECT_TRUE(Lua("DoesPlayerHaveFetchItems('Herbs', 2)").Bool());
    EXPECT_EQ(Dialogue::QuestEntryState("Herbs", 2), "success");

    Lua("StopFetchQuestTracking('Herbs', 2, true)");
    EXPECT_FALSE(Pack().HasUsableItem(LETTER)) << "removed as a quest item";
    EXPECT_EQ(Tracking().FindTracker("Herbs", 2), nullptr);
}

TEST_F(QuestsTest, ASavedTrackerReadsItsFieldsAgainWhenLoaded) {
    Tracking().AddTracker("Herbs", 3);
    const auto saved = Tracking().Save();
    // Emptied first, so that a tracker found below can only have come from Load.
    Tracking().RemoveAllTrackers(false);
    Tracking().Load(*saved);
    const FetchQuestTracker* tracker = Tracking().FindTracker("Herbs", 3);
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->GetItemType(), ItemType::Equipable);
    EXPECT_EQ(tracker->ItemID(), SABRE);
    // The loaded tracker must also follow the inventory again: one sabre fulfils the third entry.
    Pack().AddEquipableItem(SABRE, 1);
    EXPECT_EQ(Dialogue::QuestEntryState("Herbs", 3), "success");
}

TEST_F(QuestsTest, ItemsThatDoNotFitGoIntoBagsAndUnknownOnesIntoNone) {
    // Fills the pack far beyond its room. Bags are counted only afterwards, so any that this call
    // itself drops do not disturb the comparison.
    Pack().AddEquipableItem(SWORD, 1'000'000);
    const int bags = Bags();
    Lua("AddEquipableItemsToPlayerInventory(3, 2)");
    EXPECT_EQ(Bags(), bags + 1) << "what did not fit lies in one bag at the hero's feet";

    ExpectError("There is no usable item 9999");
    Lua("AddUsableItemsToPlayerInventory(9999, 5)");
    ExpectError("There is no equipable item 9999");
    Lua("AddEquipableItemsToPlayerInventory(9999, 5)");
    Tick();
    EXPECT_EQ(Bags(), bags + 1) << "an unknown item makes no bag";
}

TEST_F(QuestsTest, CountsTruncateTheirNumbers) {
    Pack().AddEquipableItem(SABRE, 2);
    // 2.9 becomes id 2, the sabre; rounding would give 3, the sword.
    EXPECT_EQ(Lua("GetNumberOfItemsInInventory(1, 2.9)").Number(), 2.0);
    EXPECT_TRUE(Lua("DoesPlayerHaveItems(1, 2, 2)").Bool());
    EXPECT_FALSE(Lua("DoesPlayerHaveItems(1, 2, 3)").Bool());
    Lua("RemoveEquipableItemsFromPlayerInventory(2, 1)");
    EXPECT_EQ(Pack().GetNumberOfItems(ItemType::Equipable, SABRE), 1);
}

TEST_F(QuestsTest, ARewardPaysGoldExperienceAndOneEquipableWhateverTheAmount) {
    const PlayerCharacter& hero = Player().GetCharacter();
    const int gold = Pack().Gold(), experience = hero.Experience(), level = hero.Level();
    const int swords = Pack().GetNumberOfItems(ItemType::Equipable, SWORD);
    Lua("GiveQuestRewardToPlayer('Herbs')");
    EXPECT_EQ(Pack().Gold(), gold + 25);
    // A rise in level may change how experience is counted, so either a higher level or 40 more
    // points is accepted.
    EXPECT_TRUE(hero.Level() > level || hero.Experience() >= experience + 40);
    EXPECT_EQ(Pack().GetNumberOfItems(ItemType::Equipable, SWORD), swords + 1);

    ExpectError("Reward item for quest Odd is of invalid type");
    Lua("GiveQuestRewardToPlayer('Odd')");
    EXPECT_EQ(Pack().Gold(), gold + 30) << "the gold is paid anyway";
}

TEST_F(QuestsTest, TheTrackerListsTheEntriesUnderWayOfAQuestThatIsActiveAndTracked) {
    UIQuestTracker& tracker = *UIQuestTracker::Instance();
    EXPECT_TRUE(tracker.UpdateTracker("Three"));
    EXPECT_EQ(tracker.TrackedQuest(), "Three");
    // Two is left out because its state is success, and the em tag around Three becomes a colour
    // tag.
    EXPECT_EQ(Text(tracker.Owner(), "Entries"), "One\n<color=#f0c674>Three</color>\nFour");

    Dialogue::SetQuestState("Three", "success");
    EXPECT_FALSE(tracker.UpdateTracker("Three"));
    EXPECT_FALSE(tracker.TrackedQuest());
    EXPECT_FALSE(tracker.Owner().IsActive()) << "a quest no longer under way leaves the HUD";

    // With Herbs untracked and Three active again, Three is the one quest that is both active and
    // tracked, so the call without a name has to pick it. The success in between did not switch
    // its tracking off.
    Dialogue::SetQuestTracking("Herbs", false);
    Dialogue::SetQuestState("Three", "active");
    EXPECT_FALSE(tracker.UpdateTracker("Herbs")) << "an untracked quest blanks the tracker, whatever else is tracked";
    tracker.UpdateTracker();
    EXPECT_EQ(tracker.TrackedQuest(), "Three");
}

TEST_F(QuestsTest, TheQuestLogShowsNoRewardOfAKindItCannotPayAndAbandoningTheTrackedQuestClearsTheTracker) {
    // at(0) throws if there is no such window; inactive ones are searched because the log is
    // opened only on the next line.
    QuestLogWindow& log = *Player().UI()->GetComponentsInChildren<QuestLogWindow>(Inactive::Include).at(0);
    log.Open();
    ASSERT_EQ(log.Quests().size(), 3u);
    ExpectError("Reward item for quest Odd is of invalid type");
    log.SelectQuest("Odd");
    // Inactive texts are included, or a hidden reward name could not be checked.
    for (const Engine::Text* text : log.Owner().GetComponentsInChildren<Engine::Text>(Inactive::Include))
        if (text->Owner().GetName() == "Reward Name") {
            EXPECT_FALSE(text->Owner().IsActive()) << "no item is shown";
        }

    UIQuestTracker& tracker = *UIQuestTracker::Instance();
    ASSERT_TRUE(tracker.UpdateTracker("Herbs"));
    log.SelectQuest("Herbs");
    log.AbandonSelectedQuest();
    EXPECT_FALSE(tracker.TrackedQuest());
    EXPECT_EQ(Dialogue::QuestState("Herbs"), "abandoned");
    EXPECT_FALSE(Dialogue::IsQuestTrackingEnabled("Herbs"));
    EXPECT_EQ(log.Quests().size(), 2u);
    log.Close();
}

TEST_F(QuestsTest, TheGamesCommandsLockTheHeroOpenTheGemShopsTiersAndRefuseAVoiceWithoutASound) {
    // The sequencer's lines are looked for in the log below, so the level is set to Info here and
    // to Warning at the end.
    Dialogue::SetLogLevel(DialogueLogLevel::Info);
    Dialogue::PlaySequence("LockPlayer()", nullptr, nullptr);
    EXPECT_FALSE(Player().IsControllable() || Player().UI()->IsActive());
    Dialogue::PlaySequence("UnlockPlayer()", nullptr, nullptr);
    EXPECT_TRUE(Player().IsControllable() && Player().UI()->IsActive());

    const int tier = Player().GemItemShop()->CurrentTier();
    Dialogue::PlaySequence("IncreaseGemShopTier()", nullptr, nullptr);
    EXPECT_EQ(Player().GemItemShop()->CurrentTier(), tier + 1);
    EXPECT_TRUE(WasLogged("Dialogue: Sequencer: IncreaseGemShopTier()"));

    for (const char* command : {"Speak", "SpeakBark", "PlaySoundWithLipSync"}) {
        const int id = Dialogue::PlaySequence(fmt::format("{}()", command), &Player().Owner(), nullptr);
        EXPECT_FALSE(Dialogue::IsSequencePlaying(id)) << command << " ends at once";
        EXPECT_TRUE(WasLogged(fmt::format("Dialogue: Sequencer: {}() sound name is an empty string", command)));
    }
    // The missing BarkBridge is logged, yet the sequence goes on: it is still playing right after
    // the call and has ended 2.5 seconds later.
    const int id = Dialogue::PlaySequence("SpeakBark(voice_low)", &Player().Owner(), nullptr);
    EXPECT_TRUE(Dialogue::IsSequencePlaying(id)) << "a line runs until it has been heard";
    RunFor(2.5f);
    EXPECT_FALSE(Dialogue::IsSequencePlaying(id));
    EXPECT_TRUE(WasLogged("SpeakBark() speaker has no BarkBridge component"));
    Dialogue::SetLogLevel(DialogueLogLevel::Warning);
}

TEST_F(QuestsTest, ASpeakerWhoDiesMidSentenceEndsTheConversationAndTheHeroHasHisHUDBack) {
    Assets::AddSource("dialogue/last_words", R"(return DialogueDatabase {
        conversations = { { title = "Last Words", actor = "Guard", entries = {
            { id = 0, links = { 1 } }, { id = 1, text = "I...", links = {} },
        } } },
    })");
    Dialogue::UseDatabase(*Assets::Load<DialogueDatabase>("dialogue/last_words"));
    GameObject& guard = *Ref(Spawn(R"(return object "Guard" {
        position = { 1, 0, 0 },
        GenericCharacter { level = 1, faction = "Bandit" },
        SphereCollider { radius = 2, trigger = true },
        ConversationBridge { conversation = "Last Words", actorName = "Guard" },
    })"));
    Tick(3);
    ASSERT_EQ(Player().InteractionTarget() != nullptr, true);
    Player().InteractionTarget()->Interact();
    ASSERT_TRUE(Dialogue::IsConversationActive());
    // Checks the locked state first; otherwise the last two expectations would pass even if the
    // conversation had never taken control away.
    ASSERT_FALSE(Player().IsControllable() || Player().UI()->IsActive());

    Character& character = *guard.GetComponent<Character>();
    character.TakeDamage(nullptr, character.Health() + 1000);
    Tick(2);
    EXPECT_FALSE(Dialogue::IsConversationActive());
    EXPECT_TRUE(Player().IsControllable());
    EXPECT_TRUE(Player().UI()->IsActive());
}

}
