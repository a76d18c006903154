/*
 * Checks behaviour trees from the outside: small Lua scripts build an agent, the tests tick it,
 * and then compare what its working memory holds. Probe nodes write their starts and stops into a
 * trace there, which shows both the order of events and the tick in which each happened. Step
 * counters do the same for modules. Other tests cover node memory, expressions, key lookups, sight
 * and dozing.
 */
#include "engine/ai/BehaviourTree.h"
#include "engine/ai/AIRig.h"
#include "engine/ai/Expression.h"
#include "engine/ai/PerceptionEntity.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Appends "name(" when it starts and "name)" when it stops to the memory's "trace", and runs for `ticks` ticks.
class Probe final : public BehaviourNode {
public:
    static void Describe(Type<Probe>& type) {
        type.Field("name", &Probe::m_name);
        type.Field("ticks", &Probe::m_ticks);
        type.Field("fails", &Probe::m_fails);
    }

private:
    // The mark goes on the end of the text already there, so probes sharing an agent write one
    // common sequence: after "a(" a stopping a gives "a(a)".
    void Note(AIRig& agent, char mark) const {
        agent.Memory().Set("trace", Name(agent.Memory().GetText("trace").String() + m_name + mark));
    }
    void OnStart(AIRig& agent) override {
        // Set at each start and not once, so a probe that is run again lasts its full number of
        // ticks again.
        m_left = m_ticks;
        Note(agent, '(');
    }
    // The count is tested before it is lowered: with ticks = 0 the first execution already
    // finishes, and with ticks = 1 the first returns Running and the second finishes.
    NodeResult OnExecute(AIRig&) override { return m_left-- > 0 ? NodeResult::Running : ResultOf(!m_fails); }
    void OnStop(AIRig& agent) override { Note(agent, ')'); }

    std::string m_name;
    int m_ticks = 0;
    bool m_fails = false;
    int m_left = 0;
};

/// Counts its steps in working memory.
class StepCounter final : public AIModule {
    void OnBeforeTick() override { Count("before"); }
    void OnAfterTick() override { Count("after"); }
    // A key that was never set reads as 0, so counting needs no setup. Several counters on one
    // agent add to the same two keys.
    void Count(Name key) const { Memory().Set(key, Memory().GetInt(key) + 1); }
};

/// Leaves both steps alone.
class QuietModule final : public AIModule {};

class BehaviourTreeTest : public EngineTest {
protected:
    // The classes must be registered before a script can name them, hence in the constructor,
    // ahead of any spawn.
    BehaviourTreeTest() { RegisterClasses<Probe, StepCounter, QuietModule>(); }

    // The root is pasted in as a Lua expression and the fields as further entries of the rig's
    // table; doubled braces are literal ones for the formatter. The helpers ok and bad make probes
    // that succeed or fail, and leaving out ticks keeps the default of 0. The rig sits on a child
    // of the body. Each call points m_agent, and with it the trace helpers, at the new agent.
    AIRig& SpawnAgent(std::string_view root, std::string_view fields = "") {
        m_agent = Spawn(fmt::format(R"(
            local function ok(name, ticks) return Probe {{ name = name, ticks = ticks }} end
            local function bad(name, ticks) return Probe {{ name = name, ticks = ticks, fails = true }} end
            return object "Body" {{ object "AI" {{ AIRig {{ tree = BehaviourTree {{ root = {} }}, {} }} }} }})",
                                    root, fields))
                      .GetComponentInChildren<AIRig>();
        return *m_agent;
    }
    // Empties the trace as it reads it, so that the next reading holds only what came after.
    std::string TakeTrace() {
        const std::string trace = m_agent->Memory().GetText("trace").String();
        m_agent->Memory().Set("trace", {});
        return trace;
    }
    /// The traces of so many ticks, each closed by a bar.
    std::string Trace(int ticks) {
        std::string trace;
        for (int i = 0; i < ticks; ++i) {
            Tick();
            trace += TakeTrace() + "|";
        }
        return trace;
    }

    AIRig* m_agent = nullptr;
};

// Allocates nodes and lists of mixed sizes in one run and checks where each lands within a cache
// line of 64 bytes.
TEST(NodeMemoryTest, ANodeKeepsToAsFewCacheLinesAsItCanAndAListFollowsItsNode) {
    using Detail::Piece;
    const std::pair<std::size_t, Piece> pieces[] = {
        {56, Piece::Node}, {24, Piece::List}, {40, Piece::Node}, {72, Piece::Node}, {8, Piece::List}, {48, Piece::Node},
    };
    std::vector<std::pair<std::byte*, std::size_t>> taken;
    for (const auto& [bytes, piece] : pieces) {
        auto* memory = static_cast<std::byte*>(Detail::AllocateNodeMemory(bytes, piece));
        const std::size_t lineOffset = reinterpret_cast<std::uintptr_t>(memory) % 64;
        if (piece == Piece::List) {
            // A list has to begin on the very byte after the piece before it; the table starts
            // with a node, so there is always one.
            EXPECT_EQ(memory, taken.back().first + taken.back().second);
        } else {
            EXPECT_EQ(lineOffset % alignof(std::max_align_t), 0u) << bytes;
            // A node of up to 64 bytes must not straddle two lines, and a larger one must start on
            // a line: for 72 bytes the sum is offset + 64, which leaves only offset 0. A node of
            // 40 bytes may start at up to 24.
            EXPECT_LE(lineOffset + std::min<std::size_t>(bytes, 64), 64u) << bytes;
        }
        taken.emplace_back(memory, bytes);
    }
    for (const auto& [memory, bytes] : taken) Detail::FreeNodeMemory(memory, bytes);
}

TEST_F(BehaviourTreeTest, DecisionsRunAndStopTheirChildrenInTheRightTicks) {
    // In the first case, tick one finishes a and leaves b running; tick two finishes b and then c,
    // whose failure ends the Sequence before d; tick three starts the tree afresh. The Parallel
    // cases show b's end stopping the longer a, the plain Repeater takes one pass per tick and
    // never lets b start, and cleanup z runs only after the body has stopped.
    const std::pair<const char*, const char*> cases[] = {
        {"Sequence { ok 'a', ok('b', 1), bad 'c', ok 'd' }", "a(a)b(|b)c(c)|a(a)b(|"},
        {"Selector { bad 'a', bad('b', 1), ok 'c', ok 'd' }", "a(a)b(|b)c(c)|a(a)b(|"},
        {"Parallel { ok('a', 9), ok('b', 1) }", "a(b(|b)a)|a(b(|"},
        {"Sequence { Repeater { bad 'a' }, ok 'b' }", "a(a)|a(a)|a(a)|"},
        {"Selector { Repeater { untilFailure = true, bad('a', 1) }, ok('b', 9) }", "a(|a)b(||"},
        {"Parallel { Finally { cleanup = ok 'z', ok('a', 9) }, ok('b', 1) }", "a(b(|b)a)z(z)|a(b(|"},
        {"WeightedPick { weights = { 0, 1, 0 }, ok 'a', ok('b', 1), ok 'c' }", "b(|b)|b(|"},
    };
    for (const auto& [root, expected] : cases) {
        SpawnAgent(root);
        EXPECT_EQ(Trace(3), expected) << root;
    }
}

// r is the fallback that runs while no guard holds. The steps below depend on each other, as every
// trace continues from the state the one before left.
TEST_F(BehaviourTreeTest, AnEarlierGuardInterruptsAndOnlyALatchOutlastsItsCondition) {
    WorkingMemory& memory = SpawnAgent(R"(Priority {
        Guard { condition = "alarm", ok("a", 9) }, Guard { condition = "knock", latch = true, ok("k", 2) }, ok("r", 99) })")
                                .Memory();
    EXPECT_EQ(Trace(2), "r(||");
    memory.Set("alarm", true);
    // The interrupted child stops before the new one starts, both within the same tick.
    EXPECT_EQ(Trace(1), "r)a(|");
    memory.Set("alarm", false);
    // Without a latch, a is stopped as soon as its condition fails, though it had ticks left.
    EXPECT_EQ(Trace(1), "a)r(|");
    memory.Set("knock", true);
    EXPECT_EQ(Trace(1), "r)k(|");
    memory.Set("knock", false);
    // The latch lets k run its 2 ticks out after the knock is over: it is still running in the
    // first of these ticks, finishes in the second, and r returns in the third.
    EXPECT_EQ(Trace(3), "|k)|r(|");
}

TEST_F(BehaviourTreeTest, ADecisionTakesAsManyChildrenAsItCanCountAndATreeRefusesMore) {
    const auto spawn = [&](const char* decision, int children) -> AIRig& {
        // The children are made by a Lua loop inside a function called on the spot, which keeps
        // the script short however many there are. Each adds 1 to n, so n tells how many ran.
        return SpawnAgent(fmt::format("(function() local t = {{}} for i = 1, {} do t[i] = Assign {{ variable = 'n', "
                                      "value = 'n + 1' }} end return {}(t) end)()",
                                      children, decision));
    };
    for (const char* decision : {"Sequence", "Priority"}) {
        SCOPED_TRACE(decision);
        // One more than 65535, the largest number that 16 bits can hold.
        EXPECT_THROW(spawn(decision, 65536), ContentError) << "its place among them would wrap round";
    }
    // A tree that took them would run on for ever in the tick.
    if (HasFailure()) return;
    AIRig& agent = spawn("Sequence", 65535);
    Tick();
    // All children succeed at once, so a single tick takes the whole Sequence from the first to
    // the last.
    EXPECT_EQ(agent.Memory().GetInt("n"), 65535);
}

// The first tick's trace is thrown away; it leaves a running with one tick behind it. Switching
// the rig off neither stops nor restarts a, so on the next tick it finishes and b begins.
// Destroying the body stops b first and only then runs the cleanup.
TEST_F(BehaviourTreeTest, ASwitchedOffRigResumesAndADestroyedOneCleansUp) {
    AIRig& agent = SpawnAgent("Finally { cleanup = ok 'z', ok('a', 1), ok('b', 9) }");
    Trace(1);
    agent.SetEnabled(false);
    EXPECT_EQ(Trace(2), "||");
    agent.SetEnabled(true);
    EXPECT_EQ(Trace(1), "a)b(|");
    DestroyNow(&agent.Body());
    EXPECT_EQ(TakeTrace(), "b)z(z)");
}

// Two counters over three ticks give 6 for each step. In the third tick the tree reads 6 for
// before, but only 4 for after, as that step is still to come, which makes 10.
TEST_F(BehaviourTreeTest, ModulesTakeTheirStepsAroundTheTreeInEveryTick) {
    WorkingMemory& memory = SpawnAgent("Assign { variable = 'seen', value = 'before + after' }",
                                       "modules = { QuietModule {}, StepCounter {}, QuietModule {}, StepCounter {} }")
                                .Memory();
    Tick(3);
    EXPECT_EQ(memory.GetInt("before"), 6);
    EXPECT_EQ(memory.GetInt("after"), 6);
    EXPECT_EQ(memory.GetInt("seen"), 10);
}

TEST_F(BehaviourTreeTest, MemoryKeepsEarlyWritesAndReadsWrongTypesAndLostObjectsAsDefaults) {
    // The body starts inactive so that memory can be written before the rig wakes up.
    GameObject& body = Spawn(R"(return object "Body" { active = false,
        AIRig { memory = { range = 5, route = "Round" }, memoryObjects = { anchor = ref "Post" } }, object "Post" {} })");
    WorkingMemory& memory = body.GetComponent<AIRig>()->Memory();
    memory.Set("range", 9);
    // So many keys that the memory has to grow well past the authored ones; one from the middle is
    // read back below.
    for (int i = 0; i < 300; ++i) memory.Set(std::to_string(i), i);
    body.SetActive(true);

    // The early write of 9 wins over the authored 5, and a whole number can be read as a float.
    EXPECT_EQ(memory.GetFloat("range"), 9.0f);
    EXPECT_EQ(memory.GetInt("217"), 217);
    EXPECT_EQ(memory.GetText("route"), "Round");
    EXPECT_EQ(memory.GetInt("route"), 0);
    EXPECT_FALSE(memory.Has("Range"));
    EXPECT_EQ(memory.GetObject("anchor"), body.Find("Post"));
    DestroyNow(body.Find("Post"));
    EXPECT_TRUE(memory.Get("anchor").IsNone());
}

// Each expression in the first list is checked as true and, wrapped in a negation, as false, so a
// parser that accepted everything as true would be caught.
TEST_F(BehaviourTreeTest, Expressions) {
    WorkingMemory::DeclareKeys({"health", "route", "spot"});  // read by the expressions below, parsed after the spawn
    AIRig& agent = SpawnAgent("ok 'a'", "memory = { health = 30, route = 'Round', spot = { 3, 7, 4 } }");
    agent.Memory().Set("friend", &GameObject::Create("Friend"));
    agent.Memory().Set("far", INFINITE);

    // Several of these fail under another precedence or grouping: 10 - 4 - 3 would be 9 if grouped
    // from the right, and true || false && false would be false if || bound tighter. 30 / 4 must
    // keep its fraction. The distance to spot is 5 from 3 and 4 alone, so the height of 7 does not
    // count.
    for (const char* source :
         {"1 + 2 * 3 == 7", "10 - 4 - 3 == 3", "-(1 + 1) * 2 < -3.5", "health / 4 == 7.5",
          "health >= 30 && !(health > 30)", "true || false && false", "route == 'Round' && route != 'round'",
          "!missing && missing == 0 && missing == false && missing == none",
          "friend && friend != none && friend != self", "distance(self, spot) == 5",
          "distance(self, missing) > 1000 && far > 1000", "distance(self + direction(self, spot) * 10, spot) < 5.001",
          "random(2, 3) >= 2 && time() < 1"}) {
        EXPECT_TRUE(Expression::Parse(source).IsTrue(agent)) << source;
        EXPECT_FALSE(Expression::Parse(fmt::format("!({})", source)).IsTrue(agent)) << source;
    }
    // Empty, cut off or unknown input, a wrong number of arguments and a single equals sign must
    // all throw while parsing, before any agent is involved.
    for (const char* source : {"", "1 +", "(1", "a b", "'open", "nothing(1)", "random(1)", "a = 1"})
        EXPECT_THROW(Expression::Parse(source), std::invalid_argument) << source;

    // Only a bare name, with the spaces around it dropped, counts as a variable; anything compound
    // gives an empty name.
    EXPECT_EQ(Expression::Parse(" goal ").VariableName(), "goal");
    EXPECT_TRUE(Expression::Parse("goal + 1").VariableName().IsEmpty());
}

TEST_F(BehaviourTreeTest, ATreeLooksItsKeysUpWhenItLoadsAndNeverInATick) {
    WorkingMemory& memory = SpawnAgent(R"(Sequence {
        Assign { variable = "count", value = "count + step" },
        Detect { sensor = "Eyes", variable = "seen" },
        Check { condition = "count > 0 && !seen && !missing" },
        Assign { variable = "passed", value = "passed + 1" } })",
                                       "memory = { step = 2 }, sensors = { VisualSensor { name = 'Eyes' } }")
                                .Memory();
    // Taken after the spawn, so lookups made while loading are allowed and only those made in
    // ticks show up as a difference.
    const std::uint64_t lookups = MemoryKey::NameLookups();
    Tick(5);
    EXPECT_EQ(MemoryKey::NameLookups(), lookups);

    // What the tree wrote under resolved keys reads the same by name, and the other way round.
    EXPECT_EQ(memory.GetInt("count"), 10);
    EXPECT_EQ(memory.GetInt(MemoryKey("passed")), 5);
    memory.Set("step", 1);
    Tick();
    // Five ticks with a step of 2 gave 10; the step of 1, set by name, adds one more and gives 11.
    EXPECT_EQ(memory.GetInt(MemoryKey("count")), 11);
}

// Each figure but two breaks exactly one condition. Ahead is about 18.2 away and nearly straight
// on, and Close is behind the agent but inside the near range of 3. TooFar exceeds the range,
// Behind is outside both cone and near range, the wall stands on the line to Hidden, Off has its
// entity disabled and Friend is on another layer.
TEST_F(BehaviourTreeTest, ASensorSeesWhatIsInItsConeInRangeUnhiddenAndSwitchedOn) {
    AIRig& agent = SpawnAgent("Detect { sensor = 'Eyes', variable = 'seen' }", R"(sensors = { VisualSensor {
        name = "Eyes", range = 20, fieldOfView = 120, nearRange = 3, layers = { "Player" }, sightMask = { "Default" } } })");
    agent.Body().SetLayer(LayerByName("Player"));
    // The agent itself now fits the sensor's layer and carries an entity, so the expected list
    // also shows that it does not detect itself.
    agent.Body().AddComponent<PerceptionEntity>();
    Spawn(R"(
        local function figure(name, x, z, layer, enabled)
          return object(name) { position = { x, 0, z }, layer = layer or "Player", CharacterMover {},
                                object "Entity" { PerceptionEntity { enabled = enabled } } }
        end
        return object "Crowd" {
          figure("Ahead", -3, 18), figure("Close", 0, -2), figure("TooFar", 0, 21), figure("Behind", 0, -5),
          figure("Hidden", 8, 8), figure("Off", 0, 5, nil, false), figure("Friend", 1, 5, "Enemy"),
          object "Wall" { position = { 4, 1, 4 }, BoxCollider { size = { 2, 4, 2 } } } })");
    Tick();

    std::vector<std::string> seen;
    for (const DetectedAspect& aspect : agent.Memory().GetAspects("seen")) seen.push_back(aspect.form->GetName());
    EXPECT_THAT(seen, testing::ElementsAre("Ahead", "Close"));
}

}

// Compares the number of thoughts while the first guard's Doze is running with the number once the
// alarm has moved the tree to the second branch, which has none.
TEST_F(BehaviourTreeTest, ADozingAgentThinksSeldomUntilItNoticesAChangeAndThenInEveryUpdate) {
    WorkingMemory& memory = SpawnAgent(R"(Priority {
        Guard { condition = "!alarm", Parallel { Repeater { Assign { variable = "thoughts", value = "thoughts + 1" } },
                                                 Doze { interval = 0.25 } } },
        Repeater { Assign { variable = "thoughts", value = "thoughts + 1" } } })",
                                       "modules = { StepCounter {} }")
                                .Memory();
    Tick(60);
    // When it dozed off, and then each quarter of a second; the modules rest with the tree.
    EXPECT_EQ(memory.GetInt("thoughts"), 4);
    EXPECT_EQ(memory.GetInt("before"), 4);

    memory.Set("alarm", true);
    Tick(15);
    const int woken = memory.GetInt("thoughts");
    // At least two more than the 4 before, which leaves open in which of the 15 updates the change
    // was noticed. From then on the count must rise by exactly one per update.
    EXPECT_GE(woken, 6);
    Tick(10);
    EXPECT_EQ(memory.GetInt("thoughts"), woken + 10);
}
