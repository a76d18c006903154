/*
 * Checks which enter and exit reports a trigger sends in a frame, and in what order. PlaceTrigger
 * makes the trigger and puts a ContactLog on its object; a test then moves or switches things and
 * calls Step, which runs one frame and takes the entries out of the log. Each expectation thus
 * covers just the frame it steps through, and changes made between two steps are seen together.
 */
#include "PhysicsTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes "+Name" and "-Name".
struct ContactLog : Component {
    std::vector<std::string> entries;
    // Optional. Called from inside the report, after the entry is noted, so a test can change the
    // scene while other reports are still due.
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        entries.push_back("+" + other.Owner().GetName());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { entries.push_back("-" + other.Owner().GetName()); }
};

class TriggerTest : public PhysicsTest {
protected:
    GameObject& PlaceTrigger(std::string_view body) {
        GameObject& object = Place(body, "Trigger");
        m_log = &object.AddComponent<ContactLog>();
        // Looked up among the children as well, since a test may put the collider on a child and
        // have it forward to this object.
        m_trigger = object.GetComponentInChildren<Collider>();
        return object;
    }
    /// What the next frame reports.
    std::vector<std::string> Step() {
        Tick();
        return std::exchange(m_log->entries, {});
    }

    ContactLog* m_log = nullptr;
    Collider* m_trigger = nullptr;
};

TEST_F(TriggerTest, ReportsEachPairOnceAndOnlySolidsOfTheLayersThatItMeets) {
    GameObject& hero = Place("layer = 'Player', CharacterMover {}", "Hero");
    Place("layer = 'Hitbox', SphereCollider {}");
    Place("layer = 'Player', SphereCollider { trigger = true }");
    Tick();
    // The collider is on a child, and `forwardTo` sends its reports to the parent, which holds the
    // log.
    PlaceTrigger("object 'Volume' { layer = 'Interactable', SphereCollider { radius = 2, trigger = true, forwardTo = "
                 "ref '..' } }");

    EXPECT_THAT(Step(), ElementsAre("+Hero"));
    hero.SetPosition({1, 0, 0});
    EXPECT_THAT(Step(), IsEmpty());
    hero.SetPosition({100, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("-Hero"));
    // Reports have to come while the time scale is 0, too.
    Time::SetScale(0.0f);
    hero.SetPosition({0, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("+Hero"));
}

TEST_F(TriggerTest, ATriggerForgetsAtOnceButAMoverIsOnlySampled) {
    Collider& mover = *Place("CharacterMover {}", "Hero").GetComponent<Collider>();
    PlaceTrigger("SphereCollider { radius = 2, trigger = true }");
    Step();

    m_trigger->SetEnabled(false);
    // Switching the trigger off drops its contacts at once, so the hero is entered anew, with no
    // exit in between.
    m_trigger->SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("+Hero"));

    mover.SetEnabled(false);
    // A mover is looked at once a frame, so off and on again between two frames goes unnoticed.
    mover.SetEnabled(true);
    EXPECT_THAT(Step(), IsEmpty());

    mover.SetEnabled(false);
    // Being off for a whole frame ends the contact, yet no exit is reported. The return is
    // reported as a new entry.
    EXPECT_THAT(Step(), IsEmpty());
    mover.SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("+Hero"));
}

TEST_F(TriggerTest, ATriggerThatGrowsAroundABodyAtRestEntersIt) {
    Place("position = { 0, 0, 3 }, layer = 'Hitbox', CapsuleCollider { radius = 0.3 }", "Fighter");
    PlaceTrigger("layer = 'Weapon', SphereCollider { trigger = true }");
    EXPECT_THAT(Step(), IsEmpty());

    // The cast holds because this test's trigger was made as a SphereCollider.
    static_cast<SphereCollider*>(m_trigger)->SetRadius(3.0f);
    EXPECT_THAT(Step(), ElementsAre("+Fighter"));
    // Puts the centre 6 m from the fighter, beyond the radius of 3.
    m_trigger->SetCenter({0, 0, -3});
    EXPECT_THAT(Step(), ElementsAre("-Fighter"));
}

TEST_F(TriggerTest, AnOriginShiftRaisesNothing) {
    GameObject& world = GameObject::Create("World");
    Place("CharacterMover {}", "Hero").SetParent(&world);
    // Halfway along the 500 m shift: a sweep from the old place to the new would report it.
    Place("position = { 250, 0, 0 }, BoxCollider {}", "OnTheWay");
    PlaceTrigger("SphereCollider { radius = 2, trigger = true }").SetParent(&world);
    Step();

    world.SetPosition({500, 0, 0});
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerTest, AFastShotMeetsWhatItPassedInOrderButNothingWhenItIsReused) {
    Place("position = { 0, 0, 3 }, layer = 'Hitbox', CapsuleCollider { radius = 0.3 }", "Fighter");
    Place("position = { 0, 0, 1.5 }, BoxCollider { size = { 2, 2, 0.02 } }", "Board");
    GameObject& arrow = PlaceTrigger("layer = 'Projectile', SphereCollider { radius = 0.05, trigger = true }");
    std::vector<float> depths;
    m_log->onEnter = [&](Collider&) { depths.push_back(m_trigger->PositionAtContact().z); };
    Step();

    arrow.SetPosition({0, 0, 5});
    EXPECT_THAT(Step(), ElementsAre("+Board", "+Fighter"));
    // The trigger's position at each contact: at the board, then at the fighter's near side, 3 -
    // 0.3 = 2.7.
    EXPECT_THAT(depths, ElementsAre(testing::FloatNear(1.5f, 0.1f), testing::FloatNear(2.7f, 0.1f)));
    EXPECT_THAT(Step(), testing::UnorderedElementsAre("-Board", "-Fighter"));

    arrow.SetActive(false);
    // Off and on again makes it a new shot, so its way back from z = 5 to 0 is not swept past the
    // board and the fighter.
    arrow.SetActive(true);
    arrow.SetPosition({0, 0, 0});
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerTest, ABladeArmedInMidSwingKeepsItsReachAcrossOneLongFrame) {
    Place("position = { 0, 0, 1.85 }, layer = 'Hitbox', CapsuleCollider { radius = 0.3 }", "InReach");
    Place("position = { 0, 0, 2 }, layer = 'Hitbox', CapsuleCollider { radius = 0.3 }", "TooFar");
    // The tip is 1.15 + 0.45 = 1.6 from the pivot. InReach begins at 1.55 and TooFar at 1.7. At
    // both ends of the swing the tip is only about 0.92 forward, so the hit depends on following
    // the arc rather than a straight line.
    GameObject& arm = PlaceTrigger(R"(layer = "Weapon", rotation = { 0, -55, 0 },
        BoxCollider { size = { 0.04, 0.1, 0.9 }, center = { 0, 0, 1.15 }, trigger = true, enabled = false })");
    Step();

    // Armed at -55 degrees, before the turn, so the sweep starts from this pose.
    m_trigger->SetEnabled(true);
    arm.SetRotation(Euler(0, 55, 0));
    EXPECT_THAT(Step(), ElementsAre("+InReach"));
}

TEST_F(TriggerTest, AHandlerCanVoidTheReportsThatAreStillDue) {
    Place("SphereCollider {}", "First");
    GameObject& second = Place("SphereCollider {}", "Second");
    GameObject& third = Place("SphereCollider {}", "Third");
    Place("SphereCollider {}", "Fourth");
    Place("SphereCollider {}", "Fifth");
    PlaceTrigger("SphereCollider { trigger = true }");
    // First removes Second and Third before their turn, and Fourth switches the trigger itself
    // off, which voids the report on Fifth.
    m_log->onEnter = [&](Collider& other) {
        if (other.Owner().GetName() == "First") {
            DestroyNow(&second);
            third.SetActive(false);
        }
        if (other.Owner().GetName() == "Fourth") m_trigger->SetEnabled(false);
    };

    EXPECT_THAT(Step(), ElementsAre("+First", "+Fourth"));
}

}

TEST_F(TriggerTest, AnOriginShiftCarriesASweepThatIsUnderWay) {
    GameObject& wall = Place("position = { 0.5, 0, 0 }, BoxCollider { size = { 0.1, 4, 4 } }", "Wall");
    GameObject& shot = PlaceTrigger("layer = 'Projectile', SphereCollider { radius = 0.1, trigger = true }");
    EXPECT_THAT(Step(), IsEmpty());

    // Both are carried far, and the shot flies on through the wall within the same frame.
    const std::array<GameObject*, 2> world{&wall, &shot};
    // The start of the sweep has to be carried along. What is left is the shot's own 1 m, from 0
    // to 1 relative to the start, across the wall between 0.45 and 0.55.
    Scenes::ShiftOrigin({-500, 0, 0}, world);
    shot.SetPosition(shot.Position() + Vec3(1, 0, 0));
    EXPECT_THAT(Step(), ElementsAre("+Wall"));
}

TEST_F(TriggerTest, ABiteArmedOverABodyAtRestEntersIt) {
    Place("position = { 0, 0, 0.5 }, layer = 'Hitbox', CapsuleCollider { radius = 0.3 }", "Hero");
    PlaceTrigger("layer = 'Weapon', SphereCollider { radius = 0.6, trigger = true, enabled = false }");
    EXPECT_THAT(Step(), IsEmpty());
    // Repeated to show that switching off clears the contact each time: no exit is reported, and
    // the next bite enters the hero again though neither has moved.
    for (int bite = 0; bite < 3; ++bite) {
        m_trigger->SetEnabled(true);
        EXPECT_THAT(Step(), ElementsAre("+Hero")) << "bite " << bite;
        m_trigger->SetEnabled(false);
        EXPECT_THAT(Step(), IsEmpty());
        Step();
    }
}
