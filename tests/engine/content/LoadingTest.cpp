/*
 * Loads objects and assets from short Lua sources and checks both what comes out and how faults
 * are reported. Recipe stands for an asset and Pot for a component; their Describe methods tie the
 * names used in the sources to C++ members, and the fixture registers both before any source is
 * read. Sources are either passed straight to Load or added under a path and then fetched by it.
 */
#include "support/EngineTest.h"

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

// The values are separate bits, so a list of names can be combined into one value.
enum class Flavour { Sweet = 1, Sour = 2, Hot = 128 };

class Recipe final : public Asset {
public:
    static void Describe(Type<Recipe>& type) {
        type.Field("flavour", &Recipe::flavour);
        type.Field("side", &Recipe::side);
    }

    Flavour flavour = Flavour::Sweet;
    Ref<Recipe> side;
};

class Pot final : public Component {
public:
    static void Describe(Type<Pot>& type) {
        type.Field("portions", &Pot::portions);
        type.Field("recipe", &Pot::recipe);
        type.Field("lid", &Pot::lid);
        type.Field("weights", &Pot::weights);
        type.Field("boiled", &Pot::Boiled);
        // Makes Add reachable by name, which the wiring in the sources relies on.
        type.Message("Add", &Pot::Add);
    }

    void Add(int more) { portions += more; }

    // Takes an int when raised; a wired call without an argument of its own passes that int on.
    WiredEvent<int> Boiled;
    int portions = 0;
    Ref<Recipe> recipe;
    Ref<GameObject> lid;
    std::vector<float> weights;
};

class LoadingTest : public EngineTest {
protected:
    LoadingTest() { RegisterClasses<Recipe, Pot>(); }
};

TEST_F(LoadingTest, AFaultNamesItsFileAndField) {
    // Each pair holds a source and a part of the message it must cause. List positions in messages
    // count from 1 as in Lua, so the bad third weight is reported as weights[3], and 0 / 0 is
    // refused because it is not a number.
    const std::pair<const char*, const char*> cases[] = {
        {R"(return object "P" { Pot { )", ".lua:1: unexpected symbol near <eof>"},
        {R"(return object "P" { Pan {} })", "unknown name 'Pan'"},
        {R"(return object "P" { Pot { portion = 1 } })", "Pot.portion: unknown field"},
        {R"(return object "P" { Pot { portions = 1.5 } })", "Pot.portions: expected a whole number"},
        {R"(return object "P" { position = { 1, 2 } })", "position: expected 3 numbers"},
        {R"(return object "P" { Pot { weights = { 1, 2, "three" } } })", "Pot.weights[3]: expected a number"},
        {R"(return object "P" { Pot { weights = { 0 / 0 } } })", "Pot.weights[1]: expected a number"},
        {R"(return object "P" { layer = "Soup" })", "layer: expected a layer"},
        {R"(return object "P" { Recipe {} })", "expected a component"},
        {R"(return object "P" { Pot { recipe = "no/such" } })", "Pot.recipe: there is no \"no/such\""},
        {R"(return object "P" { Pot { recipe = "data/input" } })", "neither is nor has a Recipe"},
        {R"(return object "P" { Pot { lid = ref "Lid" } })", "Pot.lid: there is no object \"Lid\""},
        {R"(return object "P" { Pot { boiled = call(".", "Stir") } })", "answers \"Stir\""},
        {R"(return Recipe { flavour = "Bland" })", "flavour: expected one of Sweet, Sour, Hot"},
        {R"(local t = {} t[1] = t return t)", "contains itself"},
        {R"(return io.open "/etc/passwd")", "unknown name 'io'"},
        {R"(return load "return 1")", "unknown name 'load'"},
        {R"(return require "../content/data/input")", "there is no"},
    };
    // Besides the fault itself, each message must name the source's file and must not mention the
    // sandbox's own code.
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Load<Object>(fault.first); },
                    testing::ThrowsMessage<ContentError>(
                        AllOf(HasSubstr("content/test/source_"), HasSubstr(fault.second), Not(HasSubstr("sandbox")))));
}

TEST_F(LoadingTest, AFaultMetWhileTheGameRunsEndsItWithAFailure) {
    Assets::AddSource("scenes/broken", R"(return scene "Broken" { object "P" { Pot { portions = "two" } } })");
    // Must come before the tick, since the fault is logged rather than thrown to the caller here.
    ExpectError("content/scenes/broken.lua");
    Scenes::Load("Broken");
    Tick();
    EXPECT_TRUE(GetRuntime().IsQuitting());
    EXPECT_EQ(GetRuntime().ExitStatus(), 1);
}

TEST_F(LoadingTest, APathAlwaysGivesTheSameAssetAndAMissingOneNone) {
    Assets::AddSource("food", R"(return bundle { Soups = bundle {
        leek = Recipe { flavour = { "Sour", "Hot" }, side = "food/soups/leek" } } })");
    // Asked for in mixed case, yet found; Path then gives the lower-case form.
    Recipe* leek = Assets::Load<Recipe>("Food/Soups/Leek");
    ASSERT_TRUE(leek);
    // Sour is 2 and Hot is 128, together 130.
    EXPECT_EQ(static_cast<int>(leek->flavour), 130);
    // The recipe names itself as its side, so the path has to resolve to the asset that is still
    // being read.
    EXPECT_EQ(leek->side, leek);
    EXPECT_EQ(leek->Path(), "food/soups/leek");
    // "food/soups" exists but is a bundle, not an object, so it gives none like the paths that
    // lead nowhere.
    for (const char* path : {"food/soups/onion", "food/soups", "", "/etc/passwd", "../content/food/soups/leek"})
        EXPECT_FALSE(Assets::LoadObject(path)) << path;
}

TEST_F(LoadingTest, AnInstanceOverridesFieldsAndItsWiringPointsIntoEachCopy) {
    Assets::AddSource("pot", R"(return object "Pot" {
        Pot { portions = 1, recipe = Recipe {}, boiled = { call(".", "Add"), call(".", "Pot.Add", 10), call("Lid", "SetActive", false) } },
        object "Lid" {} })");
    // Only portions and the lid's scale are overridden; the recipe and the wiring still come from
    // "pot".
    const GameObject& big = Load(R"(return instance "pot" { Pot { portions = 100 }, object "Lid" { scale = 3 } })");
    Pot& first = *Instantiate(big).GetComponent<Pot>();
    Pot& second = *Instantiate(big).GetComponent<Pot>();

    // The first call passes the event's 5 on and the second its own 10, so 100 becomes 115. The
    // third call ignores the 5 and switches the lid off.
    first.Boiled(5);
    EXPECT_EQ(first.portions, 115);
    EXPECT_FALSE(first.Owner().Find("Lid")->IsActive());
    // The second copy is untouched, which shows that each copy's wiring leads to its own pot and
    // lid.
    EXPECT_EQ(second.portions, 100);
    EXPECT_EQ(second.Owner().Find("Lid")->LocalScale(), Vec3(3.0f));
    EXPECT_TRUE(second.Owner().Find("Lid")->IsActive());
    EXPECT_EQ(second.recipe, Assets::Load<GameObject>("pot")->GetComponent<Pot>()->recipe) << "assets are shared";
}

}
