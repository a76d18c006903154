/*
 * Drives the dialogue system with one small database and checks its Lua state, quests, saves,
 * conversations, sequences and barks. The fixture loads the database, registers the Hold command
 * and spawns a baker and a hero, each with a Listener that records the notices it gets. Dialogue
 * itself is reached through static calls, so its state is shared by everything in a test. Starting
 * a conversation, choosing and continuing act at once, while the end of a conversation is
 * announced on a later Tick.
 */
#include "engine/dialogue/Dialogue.h"
#include "engine/content/Reader.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Counts the notices that a conversation's two sides get, and who the other side was.
class Listener final : public Component {
public:
    // The notices arrive by name, so a name that is not listed here would not reach its method.
    // Wave is sent by the "Bread" conversation's own sequence.
    static void Describe(Type<Listener>& type) {
        type.Message("OnConversationStart", &Listener::OnConversationStart);
        type.Message("OnConversationEnd", &Listener::OnConversationEnd);
        type.Message("OnBarkEnd", &Listener::OnBarkEnd);
        type.Message("Wave", &Listener::Wave);
    }

    void OnConversationStart(GameObject* other) {
        ++starts;
        partner = other;
        // Set when the conversation is already over as its start is announced, which would mean
        // that the end overtook the start.
        endedInsideStart = !Dialogue::IsConversationActive();
    }
    void OnConversationEnd(GameObject* other) {
        ++ends;
        partner = other;
    }
    void OnBarkEnd() { ++barkEnds; }
    void Wave() { ++waves; }

    int starts = 0, ends = 0, barkEnds = 0, waves = 0;
    bool endedInsideStart = false;
    GameObject* partner = nullptr;
};

/// Stays until told, and counts its ends.
struct Waiting final : SequencerCommand {
    // Static, because the dialogue system creates and owns the commands and the test never holds
    // one.
    static inline int ends = 0;
    static inline bool release = false;
    void OnUpdate() override {
        if (release) Stop();
    }
    void OnEnd() override { ++ends; }
};

class DialogueTest : public EngineTest {
protected:
    // Listener is registered first, since the two objects spawned at the end name it in their
    // sources. In the database, entry 0 of a conversation is its silent beginning and the links
    // lead on from there; entry 3 of "Bread" needs Open to be false, so it stays hidden by
    // default.
    DialogueTest() {
        RegisterClasses<Listener>();
        Dialogue::UseDatabase(Load<DialogueDatabase>(R"lua(return DialogueDatabase {
            actors = { { name = "Ada", displayName = "Ada the Baker", fields = { FirstTimeTalking = true } } },
            variables = { Loaves = 2, Open = true, Motto = "Rise early" },
            quests = {
                { name = "Flour", state = "unassigned", entries = { { text = "Fetch [em]flour[/em]" }, { text = "Back" } },
                  fields = { ["FetchItemID 1"] = 7, ["FetchItemQuantity 1"] = "3" } },
            },
            conversations = {
                { title = "Bread", actor = "Ada", entries = {
                    { id = 0, links = { 1 } },
                    { id = 1, text = "Hungry?", links = { 2, 3, 4 }, sequence = "SendMessage(Wave, speaker)" },
                    { id = 2, player = true, text = "Yes", links = { 5 }, script = "Variable.Loaves = Variable.Loaves - 1" },
                    { id = 3, player = true, text = "Not with you", condition = "Variable.Open == false", links = {} },
                    { id = 4, player = true, text = "No", links = {} },
                    { id = 5, text = "Here.", links = {} },
                } },
                { title = "Silent", actor = "Ada", entries = { { id = 0, links = {} } } },
                { title = "Slow", actor = "Ada", entries = {
                    { id = 0, links = { 1 } }, { id = 1, text = "Wait...", sequence = "Hold()" },
                } },
            },
            barks = { Ada = { { text = "Fresh bread!" }, { text = "Closed.", condition = "Variable.Open == false" }, { text = "Buns!" } } },
        })lua"));
        Dialogue::RegisterCommand("Hold", [] { return std::make_unique<Waiting>(); });
        // Statics outlive the fixture, so what an earlier test left is cleared here.
        Waiting::ends = 0;
        Waiting::release = false;
        baker = &Spawn(R"(return object "Ada" { Listener {} })");
        hero = &Spawn(R"(return object "Hero" { Listener {} })");
    }

    // Dereferences without a check, so it may be called only while the baker exists.
    Listener& Baker() { return *baker->GetComponent<Listener>(); }
    Listener& Hero() { return *hero->GetComponent<Listener>(); }

public:
    // Public because the cases in EveryStartGetsItsEnd reach the baker through a DialogueTest
    // reference, and a derived test class may not use protected members that way.
    Ref<GameObject> baker, hero;
};

TEST_F(DialogueTest, NumbersFromLuaAreClampedAndTruncatedTowardZero) {
    // A plain cast of these numbers to int would be undefined for the huge ones, the infinity and
    // the not-a-number; the last gives 0 and the others the nearest limit.
    const std::pair<double, int> cases[] = {
        {42.9, 42},
        {-3.7, -3},
        {std::nan(""), 0},
        {1e300, std::numeric_limits<int>::max()},
        {-1e300, std::numeric_limits<int>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()},
    };
    for (const auto& [number, expected] : cases) EXPECT_EQ(Dialogue::ToInt(number), expected) << number;
    EXPECT_EQ(Dialogue::ToInt("12"), 0) << "a text is no number";
}

TEST_F(DialogueTest, FunctionsAreCalledByNameUntilTheyAreUnregistered) {
    Dialogue::RegisterFunction("Twice", [](const Data& arguments) { return Data(arguments[0].Number() * 2); });
    // 21.5 doubled is exactly 43, so the comparison needs no tolerance.
    Dialogue::RunLua("Variable.Result = Twice(21.5)");
    EXPECT_EQ(Dialogue::Variable("Result").Number(), 43.0);

    Dialogue::UnregisterFunction("Twice");
    ExpectError("a script failed");
    Dialogue::RunLua("Variable.Result = Twice(1)");
    // The failed script stopped before its assignment, so the earlier result stands.
    EXPECT_EQ(Dialogue::Variable("Result").Number(), 43.0);
}

TEST_F(DialogueTest, TheStateHasNoWayOutOfItsSandbox) {
    // Each name is compared with nil inside the state itself, so a true condition means that the
    // name is not there.
    for (const char* name : {"io", "os", "load", "require", "debug", "dofile", "loadfile", "pcall", "setmetatable"})
        EXPECT_TRUE(Dialogue::IsTrue(fmt::format("{} == nil", name))) << name;
    ExpectError("failed");
    EXPECT_FALSE(Dialogue::IsTrue("error('no')")) << "a condition that fails is false";
}

TEST_F(DialogueTest, QuestFieldsMayHoldBlanksAndAMissingOneReadsZero) {
    EXPECT_EQ(Dialogue::QuestFieldInt("Flour", "FetchItemID 1"), 7);
    // The database holds this quantity as the text "3", yet it reads as the number 3.
    EXPECT_EQ(Dialogue::QuestFieldInt("Flour", "FetchItemQuantity 1"), 3);
    // The raw field shows that it is missing, while the int form below cannot tell that from a
    // stored 0.
    EXPECT_TRUE(Dialogue::QuestField("Flour", "GoldReward").IsNil());
    EXPECT_EQ(Dialogue::QuestFieldInt("Flour", "GoldReward"), 0);
    EXPECT_EQ(Dialogue::QuestEntryCount("Flour"), 2);
    // Entries count from 1, and this one has no state in the database.
    EXPECT_EQ(Dialogue::QuestEntryState("Flour", 1), "unassigned");
    EXPECT_EQ(Dialogue::FormatEmphasis("Fetch [em]flour[/em]"), "Fetch <color=#f0c674>flour</color>");
}

TEST_F(DialogueTest, TheSaveStringReplacesNewerStateAndAResetBringsBackTheDefaults) {
    Dialogue::SetVariable("Loaves", 5.5);
    // Quotes, angle brackets and an ampersand would break the save's markup if they were written
    // as they are.
    Dialogue::SetVariable("Motto", "Knead <well> & \"often\"");
    Dialogue::SetActorField("Ada", "FirstTimeTalking", false);
    Dialogue::SetQuestState("Flour", "active");
    Dialogue::SetQuestEntryState("Flour", 2, "success");
    Dialogue::SetQuestTracking("Flour", true);
    const std::string saved = Dialogue::SaveData();

    // Changes made after the save: one overwrites a saved value, two add names that the save does
    // not know, and one moves the quest on. Loading has to undo them all.
    Dialogue::SetVariable("Loaves", 9);
    Dialogue::SetVariable("Newer", true);
    Dialogue::SetQuestState("Flour", "success");
    Dialogue::SetActorField("Ada", "Angry", true);
    Dialogue::ApplySaveData(saved);

    EXPECT_EQ(Dialogue::Variable("Loaves").Number(), 5.5);
    EXPECT_EQ(Dialogue::Variable("Motto").Text(), "Knead <well> & \"often\"");
    EXPECT_TRUE(Dialogue::Variable("Newer").IsNil()) << "state newer than the save is gone";
    EXPECT_TRUE(Dialogue::Variable("Open").Bool());
    EXPECT_FALSE(Dialogue::ActorField("Ada", "FirstTimeTalking"));
    EXPECT_FALSE(Dialogue::ActorField("Ada", "Angry"));
    EXPECT_EQ(Dialogue::QuestState("Flour"), "active");
    EXPECT_EQ(Dialogue::QuestEntryState("Flour", 1), "unassigned");
    EXPECT_EQ(Dialogue::QuestEntryState("Flour", 2), "success");
    EXPECT_TRUE(Dialogue::IsQuestTrackingEnabled("Flour"));

    // Goes back to the database's values, not to the save, so Loaves is 2 again and not 5.5.
    Dialogue::ResetToDefaults();
    EXPECT_EQ(Dialogue::Variable("Loaves").Number(), 2.0);
    EXPECT_TRUE(Dialogue::ActorField("Ada", "FirstTimeTalking"));
    EXPECT_EQ(Dialogue::QuestState("Flour"), "unassigned");
    EXPECT_FALSE(Dialogue::IsQuestTrackingEnabled("Flour"));

    // Text that is no save leaves the state as it was.
    Dialogue::ApplySaveData("not a save");
    EXPECT_EQ(Dialogue::Variable("Loaves").Number(), 2.0);
}

TEST_F(DialogueTest, ASaveOfOnlyTrueActorFieldsStillLoads) {
    // The element carries no value, which stands for true, and its actor is not among those in the
    // database.
    Dialogue::ApplySaveData(R"(<Dialogue><ActorField actor="Player" name="HasKey"/></Dialogue>)");
    EXPECT_TRUE(Dialogue::ActorField("Player", "HasKey"));
}

TEST_F(DialogueTest, AConversationRunsItsLinesAndBothSidesHearItsStartAndItsEnd) {
    std::vector<std::string> shown;
    // Lines are gathered in the order they are shown; the first one is shown within
    // StartConversation itself.
    Dialogue::LineShown().Add(baker.Get(), [&](const Dialogue::ConversationLine& line) { shown.push_back(line.text); });
    ASSERT_TRUE(Dialogue::StartConversation("Bread", *baker, *hero));
    EXPECT_FALSE(Dialogue::StartConversation("Bread", *baker, *hero)) << "one at a time";

    EXPECT_EQ(Baker().starts, 1);
    EXPECT_EQ(Baker().partner, hero.Get());
    EXPECT_EQ(Hero().partner, baker.Get());
    EXPECT_EQ(Baker().waves, 1) << "the line's sequence sent its message";
    ASSERT_NE(Dialogue::CurrentLine(), nullptr);
    EXPECT_EQ(Dialogue::CurrentLine()->speaker, "Ada the Baker");
    // Entry 3 is linked but its condition fails, so only two answers are left and their positions
    // close up: 0 is "Yes" and 1 is "No".
    EXPECT_EQ(Dialogue::CurrentLine()->answers, (std::vector<std::string>{"Yes", "No"})) << "a failed condition hides";

    Dialogue::Continue();
    EXPECT_EQ(shown.size(), 1u) << "answers wait for a choice";
    // "Yes" runs its script, which takes Loaves from 2 to 1, and then leads on to entry 5.
    Dialogue::Choose(0);
    EXPECT_EQ(Dialogue::Variable("Loaves").Number(), 1.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"Hungry?", "Here."}));

    // "Here." has no links, so going on from it finishes the conversation.
    Dialogue::Continue();
    EXPECT_EQ(Baker().ends, 0) << "the end waits for the next update";
    Tick();
    EXPECT_FALSE(Dialogue::IsConversationActive());
    EXPECT_EQ(Baker().ends, 1);
    EXPECT_EQ(Hero().ends, 1);
    EXPECT_EQ(Hero().partner, baker.Get());
}

TEST_F(DialogueTest, EveryStartGetsItsEnd) {
    struct Case {
        const char* why;
        // Interrupts the conversation just after it has started; it is given the fixture so that
        // it can get at the baker.
        std::function<void(DialogueTest&)> cut;
        // Used by the cases that do not name a conversation of their own.
        const char* conversation = "Bread";
    };
    const Case cases[] = {
        {"it has nothing to say", [](DialogueTest&) {}, "Silent"},
        {"the scene goes", [](DialogueTest&) { Dialogue::LevelWillUnload()(); }},
        {"the speaker is destroyed", [](DialogueTest& test) { Destroy(*test.baker); }},
        {"the speaker is put away", [](DialogueTest& test) { test.baker->SetActive(false); }},
    };
    for (const Case& test : cases) {
        // An earlier case may have destroyed the baker, so the next one gets a new one.
        if (!baker) baker = &Spawn(R"(return object "Ada" { Listener {} })");
        baker->SetActive(true);
        // The hero lives through all the cases and its count keeps growing, so only the difference
        // is compared. The baker's ends are not checked, as it may be gone.
        const int heroEnds = Hero().ends;
        ASSERT_TRUE(Dialogue::StartConversation(test.conversation, *baker, *hero)) << test.why;
        EXPECT_FALSE(Baker().endedInsideStart) << test.why;
        test.cut(*this);
        Tick(2);
        EXPECT_FALSE(Dialogue::IsConversationActive()) << test.why;
        EXPECT_EQ(Hero().ends, heroEnds + 1) << test.why;
    }
}

TEST_F(DialogueTest, ACommandRunsUntilItStopsItselfOrItsSequenceIsCut) {
    const int id = Dialogue::PlaySequence("Hold(); Delay(0.1)", nullptr, nullptr);
    // Long enough to show that Hold does not end by itself. Delay shares the sequence but runs
    // beside Hold and does not wait for it.
    Tick(30);
    EXPECT_TRUE(Dialogue::IsSequencePlaying(id));
    Waiting::release = true;
    Tick(2);
    EXPECT_FALSE(Dialogue::IsSequencePlaying(id));
    EXPECT_EQ(Waiting::ends, 1);

    // Closed again, so that the next Hold can end only by being cut off.
    Waiting::release = false;
    ASSERT_TRUE(Dialogue::StartConversation("Slow", *baker, *hero));
    Dialogue::StopConversation();
    // There is no tick in between: stopping the conversation ends its commands at once.
    EXPECT_EQ(Waiting::ends, 2) << "a line's commands end with their conversation";
    EXPECT_EQ(Hero().ends, 1);
}

TEST_F(DialogueTest, BarksTakeTurnsSkipWhatTheirConditionsForbidAndTellTheSpeakerWhenDone) {
    std::vector<std::string> heard;
    Dialogue::BarkShown().Add(baker.Get(), [&](GameObject&, const std::string& text) { heard.push_back(text); });
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Dialogue::Bark("Ada", *baker, hero));
        // Lets the bark finish before the next one, so that each is counted as ended.
        Tick();
    }
    // The second bark needs Open to be false and is passed over, so the turns go first, third and
    // then back to the first.
    EXPECT_EQ(heard, (std::vector<std::string>{"Fresh bread!", "Buns!", "Fresh bread!"}));
    EXPECT_EQ(Baker().barkEnds, 3);
    EXPECT_FALSE(Dialogue::Bark("Nobody", *baker, hero));
}

TEST_F(DialogueTest, TwoQuestsWithOneNameAreRefused) {
    // The duplicate is refused while the database is being read, before it could be put to use.
    EXPECT_THAT(
        [&] {
            Load<DialogueDatabase>(
                R"(return DialogueDatabase { quests = { { name = "Wolves" }, { name = "Wolves" } } })");
        },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("two quests are called 'Wolves'")));
}

}
