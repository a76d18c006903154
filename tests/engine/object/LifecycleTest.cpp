/*
 * Checks when components are created, enabled, started, updated and destroyed, and how that order
 * holds through scene loads, messages, time scaling and reparenting. Witness components write each
 * of their steps into a global journal, and a reaction filed under a step's name lets a test act
 * from inside that step. Tests spawn objects from source text, run frames and compare the journal.
 * Journal empties the list as it reads it, so each comparison covers just the steps since the last
 * one.
 */
#include "engine/object/Lifecycle.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Entries read as the first letter of the object's name, a dot and the step, such as "a.create".
std::vector<std::string> g_journal;
/// Runs after the step that it is filed under, as "a.update".
std::map<std::string, std::function<void(Component&)>> g_reactions;

class Witness : public Component {
public:
    static void Describe(Type<Witness>& type) {
        type.Field("other", &Witness::other);
        type.Message("Ping", &Witness::Ping);
    }

    Ref<Witness> other;

private:
    // Only the first letter is used, so "a" and its copy "a(Clone)" write the same entry. That is
    // why test objects have distinct initials.
    void Note(std::string_view step) {
        g_journal.push_back(fmt::format("{}.{}", Owner().GetName().front(), step));
        // Taking the reaction out of the map before running it makes it fire once, and keeps the
        // function alive while it runs. The reaction may destroy this component, so nothing may
        // touch members after it.
        if (const auto reaction = g_reactions.extract(g_journal.back())) reaction.mapped()(*this);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Ping(int number) { Note(fmt::format("ping{}", number)); }
};

// Steps ahead of a plain Witness at creation and in updates. Naming the base in the description
// brings in its field and its message.
class EarlyWitness final : public Witness {
public:
    static void Describe(Type<EarlyWitness>& type) {
        type.Base<Witness>();
        type.CreationOrder(-1);
        type.UpdateOrder(-1);
    }
};

/// Has something to do in every physics step, and in no other.
class Stepper final : public Component {
public:
    int fixedSteps = 0;

private:
    void OnFixedUpdate() override { ++fixedSteps; }
};

// An asset made at run time, whose one visible step is its destruction.
class Note final : public Asset {
private:
    void OnDestroy() override { g_journal.push_back("note.destroy"); }
};

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() {
        // The sources name these classes, so they must be known before anything is spawned. The
        // globals outlive a test and are cleared for the next one.
        RegisterClasses<Witness, EarlyWitness, Stepper, Note>();
        g_journal.clear();
        g_reactions.clear();
    }

    static std::vector<std::string> Journal() { return std::exchange(g_journal, {}); }

    // Spawns an object and runs one frame, so that creation, start and the first update are over
    // and out of the journal. Reactions set afterwards meet the second update at the earliest.
    GameObject& Started(std::string source) {
        GameObject& object = Spawn(std::move(source));
        Tick();
        Journal();
        return object;
    }
};

TEST_F(LifecycleTest, CreationRunsInsideInstantiateByPriorityThenParentFirstAndStartWaitsForTheFrame) {
    // The child "c" is last in the source but comes first through its class's creation order.
    // Among equals the parent goes before the child. All starts of a frame come before its first
    // update.
    Spawn(R"(return object "a" { Witness {}, object "b" { Witness {} }, object "c" { EarlyWitness {} } })");
    EXPECT_THAT(Journal(), ElementsAre("c.create", "c.enable", "a.create", "a.enable", "b.create", "b.enable"));
    Tick();
    EXPECT_THAT(Journal(), ElementsAre("c.start", "a.start", "b.start", "c.update", "a.update", "b.update"));
}

TEST_F(LifecycleTest, UpdateOrderIsByClassNotByWhenAComponentJoined) {
    // "a" has been updating for a frame before "e" exists, yet "e" goes first from its own first
    // frame on.
    Started(R"(return object "a" { Witness {} })");
    Spawn(R"(return object "e" { EarlyWitness {} })");
    Journal();
    Tick();
    EXPECT_THAT(Journal(), ElementsAre("e.start", "e.update", "a.update"));
}

TEST_F(LifecycleTest, AFramesStepsCallOnlyTheComponentsThatHaveSomethingToDo) {
    Lifecycle& lifecycle = Lifecycle::Get();
    const auto listed = [&] {
        return std::vector{lifecycle.ListedCount(Lifecycle::FixedUpdate), lifecycle.ListedCount(Lifecycle::Update),
                           lifecycle.ListedCount(Lifecycle::LateUpdate)};
    };
    Tick();
    // Counted relative to what is already listed, so the test does not depend on what the engine
    // itself has running.
    const std::vector before = listed();

    std::vector<Stepper*> steppers;
    for (int i = 0; i < 100; ++i) steppers.push_back(&GameObject::Create("s").AddComponent<Stepper>());
    Spawn(R"(return object "a" { Witness {} })");
    RunFor(0.1f);
    // Switching a component or its object off and on must neither list it twice nor lose it.
    steppers[0]->SetEnabled(false);
    steppers[0]->SetEnabled(true);
    steppers[1]->Owner().SetActive(false);
    steppers[1]->Owner().SetActive(true);
    RunFor(0.1f);
    // A Stepper overrides only the fixed step and a Witness only the normal update, so the late
    // update gains nothing.
    EXPECT_THAT(listed(), ElementsAre(before[0] + 100, before[1] + 1, before[2]));
}

TEST_F(LifecycleTest, AtTimeScaleZeroPhysicsAndScaledTimeStandStillWhileUpdatesRun) {
    Stepper& stepper = GameObject::Create("s").AddComponent<Stepper>();
    RunFor(1.0f);
    // One second holds 50 physics steps of 0.02 s.
    EXPECT_EQ(stepper.fixedSteps, 50);

    Time::SetScale(0.5f);
    Time::SetScale(0.0f);
    EXPECT_EQ(Time::Scale(), 0.0f) << "the last write, at once";
    const float now = Time::Now();
    const int frame = Time::FrameCount();
    Tick();
    EXPECT_EQ(Time::Delta(), 0.0f);
    EXPECT_EQ(Time::UnscaledDelta(), FRAME);
    RunFor(1.0f);
    EXPECT_EQ(Time::Now(), now);
    // One Tick and the 60 frames of a second: frames are still counted while scaled time stands
    // still.
    EXPECT_EQ(Time::FrameCount(), frame + 61);
    EXPECT_EQ(stepper.fixedSteps, 50);
}

TEST_F(LifecycleTest, ACreationStepSeesItsPoseAndFieldsAndMayInstantiate) {
    const GameObject& inner = Load(R"(return object "i" { Witness {} })");
    const GameObject& outer = Load(R"(return object "a" { Witness { other = ref "b" }, object "b" { Witness {} } })");
    // Position and references are already set when the creation step runs, and the reference
    // points into the copy, not into the template.
    g_reactions["a.create"] = [&](Component& self) {
        EXPECT_EQ(self.Owner().Position(), Vec3(1, 2, 3));
        EXPECT_EQ(&static_cast<Witness&>(self).other->Owner(), self.Owner().Find("b")) << "the copy's own child";
        Instantiate(inner);
    };
    EXPECT_EQ(Instantiate(outer, {1, 2, 3}, {}).GetName(), "a(Clone)");
    // The inner object is created and enabled completely inside the outer one's creation step,
    // before "a" is enabled itself.
    EXPECT_THAT(Journal(), ElementsAre("a.create", "i.create", "i.enable", "a.enable", "b.create", "b.enable"));
}

TEST_F(LifecycleTest, AnInactiveCopyTakesMessagesAndIsCreatedWhenActivated) {
    GameObject& object = Spawn(R"(return object "a" { active = false, Witness {} })");
    // Messages get through to a component that has not been created yet.
    object.SendMessage("Ping", 7);
    Tick();
    EXPECT_THAT(Journal(), ElementsAre("a.ping7"));

    // On and off within one frame: created and enabled at once, but switched off before the frame
    // that would have started it.
    object.SetActive(true);
    object.SetActive(false);
    Tick();
    EXPECT_THAT(Journal(), ElementsAre("a.create", "a.enable", "a.disable"));
    object.SetActive(true);
    Tick();
    // Creation is not repeated; the start that was missed comes now.
    EXPECT_THAT(Journal(), ElementsAre("a.enable", "a.start", "a.update"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    const Ref<GameObject> object = Started(R"(return object "a" { Witness {}, object "b" { Witness {} } })");
    const Ref<Witness> child = object->Find("b")->GetComponent<Witness>();
    // Destroying twice must count once. The child still gets its update, because the objects live
    // until the frame ends. Then all are disabled before the first is destroyed.
    g_reactions["a.update"] = [](Component& self) {
        Destroy(self.Owner());
        Destroy(self.Owner());
    };
    Tick();
    EXPECT_THAT(Journal(), ElementsAre("a.update", "b.update", "a.disable", "b.disable", "a.destroy", "b.destroy"));

    // New objects may take over the freed places, and the old references must still read as empty.
    for (int i = 0; i < 8; ++i) GameObject::Create("takes a freed slot");
    EXPECT_FALSE(object);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Owner(), std::logic_error);
}

TEST_F(LifecycleTest, DelayedDestructionWaitsForScaledSecondsAndNoneOrWhatIsGoneChangesNothing) {
    const Ref<GameObject> object = Started(R"(return object "a" { Witness {} })");
    Destroy(*object, 0.5f);
    // A later request does not put off the earlier one: the object is gone after 0.55 s.
    Destroy(*object, 5.0f);
    Destroy(nullptr);
    DestroyNow(nullptr);
    RunFor(0.45f);
    EXPECT_TRUE(object);
    RunFor(0.1f);
    EXPECT_FALSE(object);
    EXPECT_THAT(Journal(), testing::Contains("a.destroy").Times(1));

    Destroy(object);
    DestroyNow(object);
    // Runs past the 5 s of the second request, which finds nothing left to destroy.
    RunFor(5.0f);
    EXPECT_THAT(Journal(), testing::Not(testing::Contains("a.destroy")));
}

TEST_F(LifecycleTest, ARunTimeAssetIsDestroyedAtTheEndOfTheFrameWithItsDestroyStep) {
    const Ref<Note> note = Assets::Create<Note>();
    EXPECT_EQ(note->ClassName(), "Note");
    EXPECT_THAT(Assets::FindAll<Note>(), ElementsAre(note.Get()));
    Destroy(note);
    // Still alive, since destruction is due only at the end of the frame.
    EXPECT_TRUE(note);
    Tick();
    EXPECT_FALSE(note);
    EXPECT_THAT(Journal(), ElementsAre("note.destroy"));
    EXPECT_THAT(Assets::FindAll<Note>(), IsEmpty());
}

TEST_F(LifecycleTest, AComponentThatDestroysItselfAtCreationTakesNoFurtherStep) {
    g_reactions["a.create"] = [](Component& self) { DestroyNow(&self); };
    GameObject& object = Spawn(R"(return object "a" { Witness {} })");
    Tick();
    // Neither enable nor disable appears, as the component never got as far as being enabled. Its
    // object lives on without it.
    EXPECT_THAT(Journal(), ElementsAre("a.create", "a.destroy"));
    EXPECT_FALSE(object.GetComponent<Witness>());
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsOwnCall) {
    Started(R"(return object "a" { Witness {}, object "b" { Witness {} } })");
    // The exception is reported as an error, and the child's update still runs in the same frame.
    g_reactions["a.update"] = [](Component&) { throw std::runtime_error("tripped"); };
    ExpectError("tripped");
    Tick();
    EXPECT_THAT(Journal(), ElementsAre("a.update", "b.update"));
}

TEST_F(LifecycleTest, ASceneSwapAskedForInACallbackDestroysTheOldBeforeCreatingTheNewAndSparesWhatIsKept) {
    Assets::AddSource("scenes/next", R"(return scene "Next" { object "n" { Witness {} } })");
    Started(R"(return object "a" { Witness {} })");
    Started(R"(return object "k" { Witness {} })").KeepAcrossScenes();
    // The load is only noted here; "k" still gets its update before the swap.
    g_reactions["a.update"] = [](Component&) { Scenes::Load("next"); };
    // The new scene is already the active one while its objects are being created.
    g_reactions["n.create"] = [](Component&) { EXPECT_EQ(Scenes::ActiveName(), "Next"); };
    Scenes::Loaded().Add(nullptr, [] { g_journal.push_back("loaded"); });

    Tick();
    // The kept object "k" takes no step in the swap, and the notice comes after the new objects
    // are enabled.
    EXPECT_THAT(Journal(),
                ElementsAre("a.update", "k.update", "a.disable", "a.destroy", "n.create", "n.enable", "loaded"));
    Tick();
    EXPECT_THAT(Journal(), ElementsAre("n.start", "k.update", "n.update"));
}

TEST_F(LifecycleTest, AnAdditiveSceneLoadsAtTimeScaleZeroAndUnloadsAlone) {
    Assets::AddSource("scenes/tile", R"(return scene "Tile" { object "t" { Witness {} } })");
    const Ref<GameObject> stays = GameObject::Create("stays");
    // A relative path is no scene name, and gives no load operation.
    EXPECT_FALSE(Scenes::LoadAsync("../scenes/tile"));

    std::vector<std::pair<std::string, LoadMode>> notices;
    Scenes::Loaded().Add(nullptr, [&](const std::string& name, LoadMode mode) { notices.emplace_back(name, mode); });
    Time::SetScale(0.0f);
    // Found by its bare name although it was added under a folder and in lower case. Loading must
    // go on while scaled time stands still.
    const auto load = Scenes::LoadAsync("Tile", LoadMode::Additive);
    // Its objects are made over the last frames, and none of them joins the world before the swap.
    Tick(15);
    EXPECT_FALSE(load->isDone);
    EXPECT_FALSE(Scenes::Find<Witness>());
    // The sixteenth frame completes the load and brings the object into the world.
    Tick();
    ASSERT_TRUE(load->isDone);
    EXPECT_EQ(load->progress, 1.0f);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(Scenes::ActiveName(), "");

    EXPECT_THAT(notices, ElementsAre(std::pair("Tile", LoadMode::Additive)));

    // The scene is given by one of its objects. Objects outside it, such as "stays", are
    // untouched.
    Scenes::Unload(*Scenes::FindObject("t"));
    Tick();
    EXPECT_FALSE(Scenes::Find<Witness>());
    EXPECT_TRUE(stays);
}

TEST_F(LifecycleTest, AGameThatEndsWhileAnAdditiveSceneIsHalfMadeFreesItOnce) {
    Assets::AddSource("scenes/tile", R"(return scene "Tile" { object "t" { Witness {} } })");
    Scenes::LoadAsync("Tile", LoadMode::Additive);
    // The load in the test above takes 16 frames, so after 13 this one is still under way.
    Tick(13);
    EXPECT_FALSE(Scenes::Find<Witness>());
    // The fixture ends the game here, with the tile's objects made and not yet handed over.
}

TEST_F(LifecycleTest, SceneSearchMatchesNamesExactlyAndPathsStepToDirectChildren) {
    GameObject& root = Spawn(R"(return object "Root" {
        object "Arm" { tag = "Limb", object "Hand" { tag = "Limb" } },
        object "Hidden" { active = false, tag = "Limb", object "Finger" {} } })");
    // The copy is called "Root(Clone)", which the exact paths below would not match.
    root.SetName("Root");
    // A path, what the scene-wide search finds by it, and what the root finds below itself.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"Arm", "Arm", "Arm"},           {"Hand", "Hand", ""},  {"Arm/Hand", "Hand", "Hand"},
        {"Root/Arm/Hand", "Hand", ""},   {"Root/Hand", "", ""}, {"hand", "", ""},
        {"Hidden/Finger", "", "Finger"}, {"Finger", "", ""},    {"Arm/", "", ""},
    };
    // An object that was not found shows as an empty name.
    const auto nameOf = [](const GameObject* object) { return object ? object->GetName() : ""; };
    for (const auto& [path, inScene, belowRoot] : cases) {
        EXPECT_EQ(nameOf(Scenes::FindObject(path)), inScene) << path;
        EXPECT_EQ(nameOf(root.Find(path)), belowRoot) << path;
    }
    EXPECT_EQ(Scenes::FindWithTag("Limb"), root.Find("Arm"));
    EXPECT_EQ(Scenes::FindAllWithTag("Limb").size(), 2u) << "the hidden one is left out";
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndFollowsTheParentsActivity) {
    GameObject& parent =
        Spawn(R"(return object "p" { position = { 5, 0, 0 }, rotation = { 0, 90, 0 }, scale = 2, active = false })");
    GameObject& child = Started(R"(return object "c" { position = { 7, 0, 0 }, Witness {} })");
    child.SetParent(&parent);
    // The child was active and joins an inactive parent, so it is disabled at once.
    EXPECT_THAT(Journal(), ElementsAre("c.disable"));
    // The child lies 2 metres to the parent's right. Undoing 90 degrees of yaw turns that into 2
    // metres forward, and the scale of 2 halves it to 1.
    EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 1}), 1e-5f);
    EXPECT_EQ(child.WorldScale(), Vec3(1.0f));

    parent.SetPosition({});
    // The local pose stays, so (0, 0, 1) doubled and turned gives (2, 0, 0) from the origin.
    EXPECT_LT(Distance(child.Position(), {2, 0, 0}), 1e-5f);
}

TEST_F(LifecycleTest, LookupAmongChildrenPrefersWhatIsSwitchedOn) {
    GameObject& object =
        Load(R"(return object "a" { object "b" { active = false, Witness {} }, object "c" { EarlyWitness {} } })");
    // "b" comes first but is switched off, so "c" wins. An EarlyWitness also counts as a Witness.
    EXPECT_EQ(object.GetComponentInChildren<Witness>()->Owner().GetName(), "c");
    EXPECT_EQ(object.GetComponentsInChildren<Witness>().size(), 1u);
    object.Find("c")->SetActive(false);
    // With both switched off, the first in order is taken rather than none.
    EXPECT_EQ(object.GetComponentInChildren<Witness>()->Owner().GetName(), "b");
    EXPECT_THAT(Journal(), IsEmpty()) << "a template takes no steps";
}

TEST_F(LifecycleTest, AMessageReachesEveryHandlerEvenIfOneDestroysItself) {
    // The second answers it through its base's description.
    GameObject& object = Started(R"(return object "a" { Witness {}, EarlyWitness { enabled = false } })");
    // The reaction fires for the first handler only. The second still answers, although the first
    // is gone and it is itself disabled.
    g_reactions["a.ping1"] = [](Component& self) { DestroyNow(&self); };
    object.SendMessage("Ping", 1);
    EXPECT_THAT(Journal(), ElementsAre("a.ping1", "a.disable", "a.destroy", "a.ping1"));

    // Without a required receiver, a message that nobody handles passes silently.
    object.SendMessage("Unheard");
    ExpectError("\"Needed\" has no receiver");
    object.SendMessage("Needed", {}, Receiver::Required);
}

TEST_F(LifecycleTest, DelayedCallsFireWhileInactiveButNotAtTimeScaleZero) {
    Witness& witness = *Started(R"(return object "a" { Witness {} })").GetComponent<Witness>();
    witness.Owner().SetActive(false);
    Journal();
    witness.Invoke("Ping", 0.5f);
    witness.InvokeRepeating("Ping", 0.0f, 0.4f);
    RunFor(1.0f);
    // One call at 0.5 s and repeats at 0, 0.4 and 0.8 s make four.
    EXPECT_EQ(Journal().size(), 4u);

    Time::SetScale(0.0f);
    // The repeating call is still pending, but its time does not advance.
    RunFor(1.0f);
    EXPECT_THAT(Journal(), IsEmpty());
}

}
