/*
 * Plays through scene changes, saving and loading with the real boot services and tiny scenes
 * given as source text. Travel moves between scenes and waits until the change is over, while
 * SaveIn writes a save that names any scene, whether it exists or not. Each such save carries a
 * mage customization as a mark, and HasSession looks for that mark to tell whether a loaded save
 * became the current session. The tests then check the active scene, the restored objects, the
 * session's data and the logged errors.
 */
#include "game/world/saving/RuntimeDataCollector.h"
#include "game/world/saving/SaveGameManager.h"
#include "game/world/saving/SaveState.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/saving/UniqueIDRegistry.h"
#include "game/world/scenes/SceneLoader.h"
#include "game/world/scenes/SceneManager.h"

#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <set>

using namespace Velmorian;

namespace {

/// The boot services, and scenes without a hero.
class SceneStateTest : public GameTest {
protected:
    // The sources are registered first, and the services are started before the profile is
    // created, because the save manager is reached through SaveSystem.
    SceneStateTest() {
        Assets::AddSource("test/sack", R"(return object "Sack" {
            RuntimeDataCollector { resourceID = "sack" }, GameObjectSerializer { id = "sack", keepTransform = true } })");
        Assets::AddSource("scenes/yard", R"(return scene "Yard" {
            object "Cart" { GameObjectSerializer { id = "cart", keepTransform = true } },
            object "Hidden" { active = false, GameObjectSerializer { id = "hidden", keepTransform = true } },
            object "Twin" { UniqueID { id = "cart" } },
            object "State" { position = { 5, 0, 0 }, UniqueIDRegistry {}, RuntimeObjectManager { collector = ref "." },
                SceneDataCollector { id = "yard", localResources = ResourceCollection { resources = { { id = "sack", asset = "test/sack" } } } } },
        })");
        Assets::AddSource("scenes/field", R"(return scene "Field" {})");
        Assets::AddSource("scenes/main_menu", R"(return scene "Main_Menu" {})");
        Instantiate(*Assets::Load<GameObject>("boot/services"));
        SaveSystem::GetSaveGameManager()->CreateDefaultCharacterProfile();
    }

    // The limit of 100 frames keeps a change that never ends from hanging the run; the test's own
    // checks then fail instead. The two further frames let the new scene's objects start up before
    // a test looks at them.
    void Settle() {
        for (int frame = 0; frame < 100 && SceneManager::IsChangingScene(); ++frame) Tick();
        Tick(2);
    }

    void Travel(const std::string& scene) {
        SceneManager::Travel(scene, "");
        Settle();
    }

    // The result of the lookup is dereferenced unchecked, so the ID must be registered in the
    // active scene. "hidden" shows that an inactive object can be found this way too.
    static GameObject& ByID(std::string_view id) { return UniqueIDRegistry::Find()->GetByID(id)->Owner(); }

    // Writes the save without entering the scene, so the name may be one that does not exist or
    // does not start.
    static SaveSystem::Header SaveIn(std::string scene) {
        SaveGameManager& saves = *SaveSystem::GetSaveGameManager();
        const auto header = SaveGame::Create(saves.CurrentProfile().get(), "Title", SaveGameType::ManualSave);
        header->SetSceneName(std::move(scene));
        SaveState state;
        state.SetCustomization(PlayerClassType::Mage, std::make_shared<CustomizationSaveData>());
        saves.SaveGame(header, state);
        return header;
    }

    static bool HasSession() { return SaveSystem::Session()->GetCustomization(PlayerClassType::Mage) != nullptr; }
};

TEST_F(SceneStateTest, AChangeRaisesItsEventsOnceAndInOrder) {
    Travel("Field");
    std::string events;
    // The change is returned before it raises anything, which leaves time to attach the handlers
    // below.
    const auto change = SceneManager::LoadSceneAsync("Yard");
    change->AboutToStart.Add(nullptr, [&] { events += "about:" + Scenes::ActiveName(); });
    change->Started.Add(nullptr, [&] { events += " started:" + Scenes::ActiveName(); });
    change->Finished.Add(nullptr, [&] { events += " finished:" + Scenes::ActiveName(); });
    // Two frames are enough for the first event but not for the next, so the old scene is still
    // active here. The later check shows a scene named Loading active in between.
    Tick(2);
    EXPECT_EQ(events, "about:Field");
    Settle();
    EXPECT_EQ(events, "about:Field started:Loading finished:Yard");
    EXPECT_TRUE(change->Success());
    EXPECT_EQ(Scenes::FindObject("Scene Loader"), nullptr);
}

TEST_F(SceneStateTest, ObjectsAndDroppedThingsAreWhereTheyWereLeft) {
    Travel("Yard");
    const GameObject& sack = *Assets::Load<GameObject>("test/sack");
    ByID("cart").SetPositionAndRotation({1, 2, 3}, Euler(0, 270, 0));
    ByID("hidden").SetPosition({0, 9, 0});
    SaveSystem::InstantiateRuntimeObject(sack, {7, 0, 7}, Quat());
    // The middle one of three is destroyed, so exactly the first and the last must come back, in
    // the order in which they were made.
    Destroy(SaveSystem::InstantiateRuntimeObject(sack, {8, 0, 8}, Quat()));
    SaveSystem::InstantiateRuntimeObject(sack, {9, 0, 9}, Quat());

    // The second visit restores what was collected from objects that had themselves been restored.
    // A sack that was doubled or lost on the way would change the count of 2.
    for (int visit = 0; visit < 2; ++visit) {
        Travel("Field");
        Travel("Yard");
        EXPECT_EQ(ByID("cart").Position(), Vec3(1, 2, 3));
        // Turned by 270 degrees about the vertical axis, forward points along negative x, since
        // the sine of 270 degrees is -1.
        EXPECT_NEAR(ByID("cart").Forward().x, -1.0f, 1e-5f);
        EXPECT_EQ(ByID("hidden").Position().y, 9);
        const auto sacks = Scenes::FindAll<RuntimeDataCollector>();
        ASSERT_EQ(sacks.size(), 2u);
        EXPECT_EQ(sacks[0]->Owner().Position(), Vec3(7, 0, 7));
        EXPECT_EQ(sacks[1]->Owner().Position(), Vec3(9, 0, 9));
        // Once the scene has been restored, its data is no longer in the session; leaving the
        // scene stores it afresh.
        EXPECT_EQ(SaveSystem::Session()->GetSceneData("yard"), nullptr);
    }
}

TEST_F(SceneStateTest, ATileKeepsItsOwnObjectsWhenToldThatItWillUnload) {
    Assets::AddSource("scenes/tile", R"(return scene "Tile" { object "Tile" {
        StreamingDataCollector { id = "Tile" }, object "Rock" { GameObjectSerializer { id = "rock", keepTransform = true } } } })");
    Travel("Yard");
    // Additive loading keeps Yard open beside the tile, so the tile's collector could pick up the
    // cart by mistake.
    Scenes::Load("Tile", LoadMode::Additive);
    Tick(2);
    Scenes::FindObject("Tile")->SendMessage("OnSplitSceneWillBeUnloaded");

    const auto stored = SaveSystem::Session()->GetSceneData("Tile");
    ASSERT_TRUE(stored && stored->Get("rock"));
    // Both must be absent: the cart in the tile's data, and data for Yard, which nobody told to
    // unload.
    EXPECT_FALSE(stored->Get("cart") || SaveSystem::Session()->GetSceneData("yard"));
}

TEST_F(SceneStateTest, SettingsThatAreMissingOrDamagedStartEmptyAndTheFileIsLeft) {
    const std::string path = SaveSystemUtils::GetUserSettingsPath(SaveLocation::PersistentDataPath);
    // Stands for a restart of the game. The old services are destroyed at once, so that they are
    // gone before the new ones start and read the settings file.
    const auto relaunch = [] {
        DestroyNow(&SaveSystem::Instance()->Owner());
        Instantiate(*Assets::Load<GameObject>("boot/services"));
    };
    // The fixture has already started the services once with no settings file, which is where this
    // message comes from.
    EXPECT_TRUE(WasLogged("Save path doesn't exist: " + path));
    SaveSystem::GlobalState()->Set(SaveKeys::BLOOM, true);
    ASSERT_TRUE(SaveSystem::SaveGlobalState());
    relaunch();
    EXPECT_TRUE(SaveSystem::Setting(SaveKeys::BLOOM, false));

    Bytes cut = ReadFile(path);
    // The file lacks just its last byte, so the settings themselves are still in it, and yet none
    // of them may be used.
    cut.pop_back();
    WriteFile(path, cut);
    ExpectError("the stream ends too early");
    relaunch();
    EXPECT_FALSE(SaveSystem::GlobalState()->Has(SaveKeys::BLOOM));
    // Starting with empty settings must not write them over the damaged file.
    EXPECT_EQ(ReadFile(path), cut);
}

TEST_F(SceneStateTest, TheLastTipNeverShows) {
    const auto drawn = [this](const std::string& list) {
        const auto& tips = Load<SceneLoaderTips>("return SceneLoaderTips { tips = {" + list + "} }");
        std::set<std::string> seen;
        // If A and B are equally likely, the chance that 50 draws miss one of them is 2 in 2 to
        // the power of 50. The set sorts the tips, so they can be listed in a fixed order below.
        for (int i = 0; i < 50; ++i) seen.insert(tips.GetRandomTip());
        return seen;
    };
    EXPECT_THAT(drawn("'A', 'B', 'C'"), testing::ElementsAre("A", "B"));
    // A single tip is the exception: it is both first and last, and it is shown. An empty list
    // gives an empty text.
    EXPECT_THAT(drawn("'A'"), testing::ElementsAre("A"));
    EXPECT_THAT(drawn(""), testing::ElementsAre(""));
}

TEST_F(SceneStateTest, AnIdBelongsToOneObject) {
    Travel("Yard");
    UniqueID& twin = *Scenes::FindObject("Twin")->GetComponent<UniqueID>();
    // The scene gives Twin the ID that Cart already holds, so it ends up with another one of 32
    // characters.
    EXPECT_EQ(twin.ID().size(), 32u);
    twin.SetID("cart");
    EXPECT_EQ(ByID("cart").GetName(), "Cart");

    // Destroying at once releases the ID before the next line asks for it; the same call that had
    // no effect above now succeeds.
    DestroyNow(&ByID("cart"));
    twin.SetID("cart");
    EXPECT_EQ(ByID("cart").GetName(), "Twin");
}

TEST_F(SceneStateTest, ASaveWhoseSceneIsMissingIsNotLoaded) {
    ExpectError("is not in the game");
    // The second name leads from the scenes folder to an asset that does exist, the boot services,
    // but that is no scene.
    for (const char* scene : {"Atlantis", "../boot/services", ""}) {
        Travel("Field");
        EXPECT_FALSE(SaveSystem::LoadGame(SaveIn(scene))) << scene;
        Settle();
        // The refusal comes before any change starts, so the player stays where they were.
        EXPECT_EQ(Scenes::ActiveName(), "Field") << scene;
    }
}

TEST_F(SceneStateTest, ASaveWhoseSceneDoesNotStartEndsInTheFallbackSceneWithTheNews) {
    ExpectError("scenes/ruin");
    ExpectError("did not start");
    ExpectError("it failed to load before");
    // The asset is found, but its misspelt field keeps it from loading, so the failure comes after
    // LoadGame has already accepted the save.
    Assets::AddSource("scenes/ruin", R"(return scene "Ruin" { object "Wall" { UniqueID { misspelt = 1 } } })");
    for (const char* scene : {"Loading", "Ruin"}) {
        Travel("Field");
        const auto save = SaveIn(scene);
        EXPECT_TRUE(SaveSystem::LoadGame(save));
        Settle();
        EXPECT_EQ(Scenes::ActiveName(), "Main_Menu") << scene;
        // The mark must be gone as well, or the fallback scene would run with the state of a save
        // that never started.
        EXPECT_FALSE(SaveSystem::IsLoadingGame() || HasSession()) << scene;
        EXPECT_TRUE(SaveSystem::TakeLoadFailure());
        // The first call hands over the failure and clears it.
        EXPECT_FALSE(SaveSystem::TakeLoadFailure()) << "the news is told once";
        EXPECT_FALSE(SaveSystem::LoadGame(save)) << "nor is it tried again";
    }
}

TEST_F(SceneStateTest, OnlyTheFirstOfTwoLoadsCounts) {
    EXPECT_TRUE(SaveSystem::LoadGame(SaveIn("Yard")));
    // No frame passes between the two calls, so the first load is still under way when the second
    // is refused.
    EXPECT_FALSE(SaveSystem::LoadGame(SaveIn("Field")));
    Settle();
    EXPECT_EQ(Scenes::ActiveName(), "Yard");
    EXPECT_TRUE(HasSession());
}

TEST_F(SceneStateTest, ASaveThatCannotBeOpenedIsNotLoadedAndTheLastGameIsTheNewestThatIs) {
    const struct {
        const char* scene;
        // The lambdas below capture nothing, which is why a plain function pointer can hold them.
        void (*damage)(const SaveGame&);
        const char* cause;
    } CASES[] = {
        {"Yard", [](const SaveGame& save) { RemoveFile(save.SavePath()); }, "Save path doesn't exist"},
        {"Yard", [](const SaveGame& save) { WriteFile(save.SavePath(), AsBytes("not a save")); }, "does not read"},
        {"Cellar", [](const SaveGame&) {}, "its scene \"Cellar\" is not in the game"},
    };
    for (const auto& test : CASES) {
        SCOPED_TRACE(test.cause);
        Travel("Field");
        // The good save gets time 1 and the lost one time 2, so by date alone LoadLastSaveGame
        // would choose the lost one. It has to pass over that save and open the older one.
        SaveIn("Yard")->SetTimestamp(DateTime(1));
        const auto lost = SaveIn(test.scene);
        lost->SetTimestamp(DateTime(2));
        // The damage comes after the save was written and listed, so the manager still knows the
        // header. In the Cellar case the file stays whole and its scene name is the cause.
        test.damage(*lost);
        ExpectError(test.cause);
        ExpectError("Could not load the save");

        EXPECT_FALSE(SaveSystem::LoadGame(lost));
        // A refused load must leave nothing pending, or the next load would be turned away as a
        // second one.
        EXPECT_FALSE(SaveSystem::IsLoadingGame() || SceneManager::IsChangingScene());
        EXPECT_TRUE(WasLogged(test.cause));
        EXPECT_TRUE(SaveSystem::LoadLastSaveGame());
        Settle();
        EXPECT_EQ(Scenes::ActiveName(), "Yard");
        EXPECT_TRUE(HasSession());
        EXPECT_FALSE(SaveSystem::LoadGame(lost)) << "it stays refused";
    }
}

}
