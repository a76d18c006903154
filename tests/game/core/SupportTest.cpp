/*
 * Exercises the small helpers that other game code leans on: pools, notifications, text and number
 * conversion, waits, preferences and event relays. The pool and notification tests work through a
 * probe component whose callbacks and "Ping" handler append letters to one string, so a comparison
 * with "crfr" checks both which calls came and their order. Pooled instances go back through their
 * own Expired event, not through a call on the pool. Tests that need game objects or frames use a
 * fixture; the plain ones call the helper directly.
 */
#include "HeroTest.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/core/messages/NotificationCenter.h"
#include "game/core/messages/RedirectParticleCollisionMessage.h"
#include "game/core/messages/RedirectTriggerEvent.h"
#include "game/core/persistence/SavePass.h"
#include "game/core/pools/GenericPool.h"
#include "game/core/pools/Pool.h"
#include "game/core/resources/ProjectPrefs.h"
#include "game/core/resources/ResourceCollection.h"
#include "game/core/utility/EnumExtensions.h"
#include "game/core/utility/Ranges.h"
#include "game/core/utility/Utility.h"
#include "game/world/saving/SaveGame.h"
#include "support/EngineTest.h"

#include <regex>
#include <set>

namespace Velmorian {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

/// Notes what it is told, one letter for each.
class Spark final : public Component, public IPoolable<Spark> {
public:
    static void Describe(Type<Spark>& type) { type.Message("Ping", &Spark::Ping); }

    std::string history;
    Event<> Pinged;

    void OnPooledInstanceCreated() override { history += 'c'; }
    void OnPooledInstanceRestored() override { history += 'r'; }
    void OnPooledInstanceFreed() override { history += 'f'; }

private:
    void Ping() {
        history += 'p';
        // Raised after the letter is noted, so a listener that changes the observers finds this
        // ping already in the history.
        Pinged();
    }
};

class SupportTest : public GameTest {
protected:
    static Spark& NewSpark() { return GameObject::Create("Spark").AddComponent<Spark>(); }
};

TEST_F(SupportTest, APoolReusesTheOldestLivingInstanceAndNeverHandsOneOutTwice) {
    Pool<Spark> pool(&NewSpark().Owner());
    Spark &doomed = pool.GetObject(), &first = pool.GetObject(), &second = pool.GetObject();
    pool.ForEachActiveObject([](Spark& spark) { spark.Expired(spark); });
    // This instance was already freed by the loop above. The second expiry must neither add
    // another 'f' nor queue it twice, or two later calls would get the same object.
    first.Expired(first);
    EXPECT_FALSE(pool.AnyActiveObjects());
    // The destroyed instance was freed first and so heads the queue. The pool has to pass over it
    // and serve the next living one.
    DestroyNow(&doomed.Owner());

    EXPECT_EQ(&pool.GetObject(), &first);
    EXPECT_EQ(&pool.GetObject(), &second);
    // Both idle instances are out again by now, so the pool has to make a new one, which has been
    // created and restored once.
    EXPECT_EQ(pool.GetObject().history, "cr");
    EXPECT_EQ(first.history, "crfr");

    pool.FreeAllObjects();
    EXPECT_EQ(pool.ActiveObjectCount(), 0);
    // Freeing in bulk keeps the order too: the instance handed out earliest is the first to come
    // back.
    EXPECT_EQ(&pool.GetObject(), &first);
}

TEST_F(SupportTest, APoolEndsCleanlyAndRefusesMisuse) {
    const GameObject& original = NewSpark().Owner();
    // The pool is a temporary that ends with this statement while its instance lives on. The
    // expiry after it must not call into the dead pool, hence no 'f' in the history.
    Spark& orphan = Pool<Spark>(&original).GetObject();
    orphan.Expired(orphan);
    EXPECT_EQ(orphan.history, "cr");

    Pool<Spark> pool(&original);
    // One instance waits in the queue and the other is still in use when the pool is disposed, and
    // both must go. The references turn false once their objects are destroyed, which is checked
    // after a tick.
    const Ref<Spark> queued = pool.GetObject(), active = pool.GetObject();
    queued->Expired(*queued);
    pool.Dispose();
    // A second disposal has to be harmless.
    pool.Dispose();
    Tick();
    EXPECT_FALSE(queued || active);
    EXPECT_THAT([&] { pool.GetObject(); }, ThrowsMessage<std::logic_error>("Pool is disposed"));
    EXPECT_THROW(Pool<Spark>(nullptr), std::invalid_argument);
    EXPECT_THAT([] { Pool<Spark>(&GameObject::Create("Bare")); },
                ThrowsMessage<std::invalid_argument>("Particle effect prefab does not have a Spark component."));
}

TEST(GenericPoolTest, ServesFirstInFirstOutAndDisposesOnlyOfWhatItHolds) {
    int made = 0;
    std::vector<int> disposed;
    GenericPool<int> pool([&] { return ++made; }, {}, [&](int value) { disposed.push_back(value); });
    // The factory numbers what it makes, so a is 1 and b is 2. Since b is freed first it is served
    // first, which leaves a as the one value in the pool at disposal.
    const int a = pool.GetObject(), b = pool.GetObject();
    pool.FreeObject(b);
    pool.FreeObject(a);
    EXPECT_EQ(pool.GetObject(), b);
    pool.Dispose();
    EXPECT_THAT(disposed, ElementsAre(a));
    // Unlike Pool, this pool still serves after disposal: its queue is empty, so the factory makes
    // number 3.
    EXPECT_EQ(pool.GetObject(), 3);
    EXPECT_THROW(GenericPool<int>({}), std::invalid_argument);
}

TEST_F(SupportTest, ADispatchReachesEachObserverOnceEvenAsTheyComeAndGo) {
    // A dispatch that nobody listens to must not bring the center into being.
    NotificationCenter::Dispatch("Ping");
    EXPECT_FALSE(NotificationCenter::Exists());
    Spark &first = NewSpark(), &victim = NewSpark(), &last = NewSpark(), &late = NewSpark();
    // The first spark is registered twice on purpose; its final history of a single "p" shows that
    // the repeat is dropped.
    for (Spark* spark : {&first, &first, &victim}) NotificationCenter::AddObserver(spark->Owner(), "Ping");
    Observer& observer = last.Owner().AddComponent<Observer>([](Observer& added) { added.Init({"Ping"}); });
    // Runs in the middle of the first dispatch. The victim is destroyed before its turn and must
    // be skipped, the first spark takes itself off the list, and the late one joins too late for
    // this round.
    first.Pinged.Add(&first, [&] {
        DestroyNow(&victim.Owner());
        NotificationCenter::RemoveObserver(first.Owner(), "Ping");
        NotificationCenter::AddObserver(late.Owner(), "Ping");
    });

    NotificationCenter::Dispatch("Ping");
    EXPECT_EQ(late.history, "");
    // Destroying the component ends its subscription, so the second dispatch reaches the late
    // spark but not the last one.
    DestroyNow(&observer);
    NotificationCenter::Dispatch("Ping");
    EXPECT_THAT((std::array{first.history, victim.history, last.history, late.history}),
                ElementsAre("p", "", "p", "p"));
}

TEST_F(SupportTest, TheSideOfAHitFollowsTheDefendersFacing) {
    using enum AttackDirection;
    GameObject &defender = GameObject::Create("Defender"), &attacker = GameObject::Create("Attacker");
    // The defender stands off the origin and is turned by 90 degrees, so a result worked out from
    // world axes or from the attacker's bare position would be wrong.
    defender.SetPositionAndRotation({5, 0, 5}, Euler(0, 90, 0));
    for (const auto& [bearing, side] :
         {std::pair{0.0f, Front}, {59.9f, Front}, {60.1f, Flank}, {-119.9f, Flank}, {120.1f, Back}}) {
        // The bearing is turned in the defender's own space, 3 units out. The cases sit 0.1
        // degrees to either side of the limits at 60 and 120, and the negative one shows that left
        // and right count alike.
        attacker.SetPosition(defender.TransformPoint(Euler(0, bearing, 0) * FORWARD * 3.0f));
        EXPECT_EQ(Utility::FindAttackDirection(attacker, defender), side) << bearing;
    }
}

TEST(UtilityTest, TheEmailMatcherAgreesWithItsPatternAndStandsLongInput) {
    // The standard regex serves as the reference for the hand-called matcher. Addresses get one to
    // five labels, and the numbers around 255 among them make dotted numeric hosts come up beside
    // named ones.
    const std::regex pattern{std::string(Utility::EMAIL_PATTERN)};
    const std::array locals{"a", "7", "_", "ab", "a.b", "7.-", "a.", ".a", "a..b", "a b", "a@b", ""};
    const std::array labels{"",   "a",   "ab",  "a-",  "9a",  "abcd", "abcde", "0",
                            "99", "009", "199", "255", "256", "300",  "1234"};
    RandomStream random;
    const auto pick = [&](const auto& list) { return list[random.Range(0, int(list.size()))]; };
    int valid = 0;
    for (int i = 0; i < 100'000; ++i) {
        std::string address = fmt::format("{}@{}", pick(locals), pick(labels));
        for (int more = random.Range(0, 5); more > 0; --more) address += fmt::format(".{}", pick(labels));
        ASSERT_EQ(Utility::IsEmailAddressValid(address), std::regex_match(address, pattern)) << address;
        valid += Utility::IsEmailAddressValid(address);
    }
    // Without enough valid addresses the two could agree merely by refusing everything.
    EXPECT_GT(valid, 200);

    // Builds about 4,500 characters that look valid up to the last one. The reference regex is
    // left out here, because a backtracking matcher can take very long or exhaust the stack on
    // such input.
    std::string hostile = "a@";
    for (int i = 0; i < 500; ++i) hostile += "aaaaaaaa.";
    EXPECT_FALSE(Utility::IsEmailAddressValid(hostile + "!"));
}

TEST_F(SupportTest, ParsingFallsBackToTheDefault) {
    // Surrounding spaces and one sign are accepted. Anything else gives the default as a whole:
    // "12x" yields 7 and not 12, and so does a number too large for an int.
    for (const auto& [text, value] :
         {std::pair{" -12 ", -12}, {"+3", 3}, {"12x", 7}, {"", 7}, {"+-1", 7}, {"99999999999", 7}})
        EXPECT_EQ(Utility::ParseInt(text, 7), value) << text;
    EXPECT_EQ(Utility::ToEnum("lightning", ElementalDamage::Ice), ElementalDamage::Lightning);
    EXPECT_EQ(Utility::ToEnum("", ElementalDamage::Ice), ElementalDamage::Ice);
    // The error has to be announced before the call that reports it.
    ExpectError("Cannot cast string 'steam' to ElementalDamage.");
    EXPECT_EQ(Utility::ToEnum("steam", ElementalDamage::Ice), ElementalDamage::Ice);
}

TEST_F(SupportTest, TextsBytesRangesAndFlagsConvertBothWays) {
    // Two bytes for each letter, low byte first.
    const std::vector<std::uint8_t> ab{0x61, 0x00, 0x62, 0x00};
    EXPECT_EQ(Utility::StringToByteArray("ab"), ab);
    // The clef in the last text lies beyond U+FFFF, so one 16-bit unit cannot hold it and the
    // round trip has to keep its parts together.
    for (const std::string text : {"ab", "", "Grüße, 𝄞"})
        EXPECT_EQ(Utility::ByteArrayToString(Utility::StringToByteArray(text)), text) << text;

    std::set<int> dice;
    for (int i = 0; i < 600; ++i) {
        EXPECT_EQ((IntRange{3, 3}.GetRandomValue()), 3);
        dice.insert(IntRange{1, 6}.GetRandomValue());
        // Both ends of a range are included. With the largest int as the upper end, adding one to
        // it to get an exclusive bound would overflow.
        EXPECT_GE((IntRange{5, std::numeric_limits<int>::max()}.GetRandomValue()), 5);
        const float share = FloatRange{2.0f, 4.0f}.GetRandomValue();
        EXPECT_TRUE(share >= 2.0f && share <= 4.0f) << share;
    }
    // In 600 throws the chance of missing a face is negligible, so a gap here means an end of the
    // range is never drawn.
    EXPECT_THAT(dice, ElementsAre(1, 2, 3, 4, 5, 6));

    EXPECT_EQ(Utility::ToEnum("quicksave", SaveGameType::ManualSave), SaveGameType::QuickSave);
    constexpr SavePass BOTH = EnumExtensions::Add(SavePass::Passive, SavePass::Active);
    // Has asks whether a flag is among those set, Is whether the value equals it exactly; the
    // combined value passes the first and fails the second.
    EXPECT_TRUE(EnumExtensions::Has(BOTH, SavePass::Active) && !EnumExtensions::Is(BOTH, SavePass::Active));
    EXPECT_TRUE(EnumExtensions::Is(EnumExtensions::Remove(BOTH, SavePass::Active), SavePass::Passive));
    EXPECT_FALSE(EnumExtensions::Has(SavePass::Passive, SavePass::Active));

    const std::string id = Utility::GetUniqueID();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(Utility::GetUniqueID(), id);
    EXPECT_EQ(Utility::GetArrayElementAtOrDefault(std::array{4, 5}, 2, -1), -1);
    // The direction runs from the second point to the first with height dropped: z is 3 - 1 = 2,
    // which normalizes to 1. Points that differ in height alone give the zero vector instead of a
    // division by zero.
    EXPECT_EQ(Utility::DirectionXZ({0, 5, 3}, {0, -1, 1}), (Vec3{0, 0, 1}));
    EXPECT_EQ(Utility::DirectionXZ({2, 5, 1}, {2, -1, 1}), Vec3{});
}

TEST_F(SupportTest, WaitsEndAtOnceForNoTimeAndOnlyTheUnscaledOneRunsInAPause) {
    Spark& owner = NewSpark();
    // A wait of no time ends inside StartRoutine, without needing a frame.
    EXPECT_FALSE(owner.StartRoutine(Utility::WaitForSeconds(0.0f)).IsRunning());
    Time::SetScale(0.0f);
    const RoutineHandle scaled = owner.StartRoutine(Utility::WaitForSeconds(0.2f));
    const RoutineHandle real = owner.StartRoutine(Utility::WaitForSecondsUnscaled(0.2f));
    RunFor(0.3f);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(real.IsRunning());
}

TEST_F(SupportTest, ResourcesAndPreferencesAnswerOnlyForTheRightType) {
    const auto& resources = Load<ResourceCollection>(
        "return ResourceCollection { resources = { { id = 'bag', asset = 'avatar_generator_context' } } }");
    EXPECT_NE(resources.GetResource<GameObject>("bag"), nullptr);
    // The id exists but names a game object, so asking for another type gives null, just as an
    // unknown id does.
    EXPECT_EQ(resources.GetResource<Asset>("bag"), nullptr);
    EXPECT_EQ(resources.GetResource("sack"), nullptr);

    // The inner table marks 2 as a float, since a bare whole number is read as an int, as count
    // shows.
    Assets::AddSource("projectprefs",
                      "return ProjectPrefs { data = { count = 2, share = 0.5, whole = { float = 2 } } }");
    EXPECT_EQ(ProjectPrefs::GetInt("count", -1), 2);
    EXPECT_EQ(ProjectPrefs::GetInt("share", -1), -1);
    EXPECT_EQ(ProjectPrefs::GetFloat("whole", -1.0f), 2.0f);
    // Writing under an existing key replaces the value together with its type.
    ProjectPrefs::SetString("count", "many");
    EXPECT_EQ(ProjectPrefs::GetString("count", ""), "many");
}

TEST_F(SupportTest, AFlashingTextBlinksItsOwnString) {
    const Text& text = *Spawn("return object 'Hint' { RectTransform {}, Text { text = 'Tap' }, FlashingText { "
                              "useThisText = true, useThisTextText = true } }")
                            .GetComponent<Text>();
    // The samples fall at about 0.45, 0.9 and 1.35 seconds, once in each phase of the blinking.
    for (const char* expected : {"Tap", "", "Tap"}) {
        RunFor(0.45f);
        EXPECT_EQ(text.GetText(), expected);
    }
}

TEST_F(SupportTest, TheDeviceReportNeedsNoDisplay) {
    EXPECT_THAT(Utility::PrintSystemInfo(),
                testing::ContainsRegex("^Platform: .+\n\nDevice Type: Desktop\n.+Processor Count: [1-9].+\n\n$"));
}

using RelayTest = HeroTest;

TEST_F(RelayTest, TriggerAndParticleEventsReachListenersElsewhere) {
    GameObject& gate = Place("object 'Gate' { position = { 6, 0, 0 }, SphereCollider { radius = 1, trigger = true }, "
                             "RedirectTriggerEvent {}, RedirectParticleCollisionMessage { onParticleCollision = "
                             "call('Watcher', 'SetActive', false) }, object 'Watcher' {} }");
    std::vector<std::string> heard;
    auto& relay = *gate.GetComponent<RedirectTriggerEvent>();
    relay.Enter.Add(&gate, [&](Collider& other) { heard.push_back("in " + other.Owner().GetName()); });
    relay.Exit.Add(&gate, [&](Collider& other) { heard.push_back("out " + other.Owner().GetName()); });
    // The hero goes to the middle of the trigger and then back to the origin, 6 units from a
    // sphere of radius 1, which gives one entry and one exit.
    MoveHeroTo({6, 0, 0});
    MoveHeroTo({});
    const std::string hero = Player().Owner().GetName();
    EXPECT_THAT(heard, ElementsAre("in " + hero, "out " + hero));

    // The message is sent by hand, so the relay is tested without a particle system.
    gate.SendMessage("OnParticleCollision", &Player().Owner());
    EXPECT_FALSE(gate.Find("Watcher")->IsActiveSelf());
}

}
}
