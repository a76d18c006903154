#include <set>
#include <typeinfo>

#include "engine/animation/AnimationClip.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundGroup.h"
#include "engine/content/AssetLibrary.h"
#include "engine/input/InputSettings.h"
#include "engine/object/Scenes.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/Game.h"
#include "game/combat/feedback/CameraShakes.h"
#include "game/core/characters/FactionSettings.h"
#include "game/core/items/ItemDatabase.h"
#include "game/core/resources/ProjectPrefs.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Leaves out the classes that tests make for themselves.
bool IsOfTheGame(const Object& object) {
    const std::string_view mangled = typeid(object).name();
    return mangled.starts_with("N6Engine") || mangled.starts_with("N9Velmorian");
}

/// Calls `visit` with every named entry of every table in the data, nested ones too.
template <class Visit>
void VisitFields(const Data& data, const Visit& visit) {
    if (!data.IsTable()) return;
    for (const Data& item : data.Items()) VisitFields(item, visit);
    for (const auto& [key, value] : data.Named()) {
        visit(data, key, value);
        VisitFields(value, visit);
    }
}

template <class Visit>
void VisitAllContent(const Visit& visit) {
    for (const std::string& path : Assets::List(""))
        if (const std::optional<Reader> source = AssetLibrary::Get().Find(path))
            VisitFields(source->Raw(), [&](const Data& table, std::string_view key, const Data& value) {
                visit(path, table, key, value);
            });
}

void CollectClassNames(const Data& data, std::set<std::string, std::less<>>& names) {
    if (!data.IsTable()) return;
    if (!data.ClassName().empty()) names.emplace(data.ClassName());
    for (const Data& item : data.Items()) CollectClassNames(item, names);
    for (const auto& [key, value] : data.Named()) CollectClassNames(value, names);
}

/// Fields that name a sound group, as the classes call them.
bool NamesASoundGroup(std::string_view key) {
    return key.ends_with("Group") && !key.ends_with("LayoutGroup") && key != "canvasGroup";
}

/// The classes that no content file needs to name: the game adds them by itself, or only their subclasses are used.
const std::set<std::string, std::less<>> NOT_AUTHORED = {
    "Avatar",              // made by every avatar generator
    "NotificationCenter",  // made by the first registration of a scene
    "MenuState",           // the base of every screen
    // For a slot drawn in a material of its own; every slot of our figures shares the atlas.
    "FemaleEyelash_EventScript",
};

}

TEST_F(GameTest, EveryContentFileLoads) {
    const std::vector<std::string> paths = Assets::List("");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        try {
            Assets::LoadObject(path);
        } catch (const ContentError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST_F(GameTest, EveryComponentIsUsedBySomeSceneOrTemplate) {
    std::set<std::string, std::less<>> used;
    for (const std::string& path : Assets::List(""))
        if (const std::optional<Reader> source = AssetLibrary::Get().Find(path)) CollectClassNames(source->Raw(), used);

    for (const TypeInfo* type : AllTypes()) {
        const std::unique_ptr<Object> instance = type->create ? type->create() : nullptr;
        if (!dynamic_cast<Component*>(instance.get()) || !IsOfTheGame(*instance)) continue;
        if (!used.contains(type->name) && !NOT_AUTHORED.contains(type->name))
            ADD_FAILURE() << type->name << " is in no scene or template";
    }
}

TEST_F(GameTest, EverySceneOpensByTheNameThatItDeclares) {
    int scenes = 0;
    for (const std::string& path : Assets::List("scenes")) {
        const std::optional<Reader> source = AssetLibrary::Get().Find(path);
        if (!source || source->Raw().ClassName() != "scene") continue;
        ++scenes;
        const std::string name = source->Raw()["name"].Text();
        EXPECT_TRUE(Scenes::Exists(name)) << path << " declares the scene " << name;
    }
    EXPECT_GT(scenes, 10);
}

TEST_F(GameTest, EverySoundGroupThatContentNamesExists) {
    // A scene may bring groups of its own, which it adds while it is loaded.
    std::set<std::string, std::less<>> ofScenes;
    VisitAllContent([&](const std::string&, const Data& table, std::string_view key, const Data& value) {
        if (table.ClassName() == "SoundBank" && key == "groups")
            for (const auto& [name, group] : value.Named()) ofScenes.emplace(name);
    });

    int named = 0;
    const auto expectGroup = [&](const std::string& path, std::string_view key, const Data& value) {
        if (!value.IsText() || value.Text().empty()) return;
        ++named;
        EXPECT_TRUE(Audio::HasGroup(Name(value.Text())) || ofScenes.contains(value.Text()))
            << path << ": " << key << " = " << value.Text();
    };
    VisitAllContent([&](const std::string& path, const Data&, std::string_view key, const Data& value) {
        if (NamesASoundGroup(key) || key == "soundName") expectGroup(path, key, value);
        // The hero's voice: for each clip event, a group for either sex.
        if (key == "genderedGroups" && value.IsTable())
            for (const auto& [event, groups] : value.Named())
                for (const std::string_view sex : {"male", "female"}) expectGroup(path, event, groups[sex]);
    });
    EXPECT_GT(named, 100);
}

TEST_F(GameTest, EveryPlaylistThatContentNamesExists) {
    std::set<std::string, std::less<>> playlists;
    for (const std::string& path : Assets::List("sounds"))
        if (dynamic_cast<const Playlist*>(Assets::LoadObject(path))) playlists.insert(path.substr(path.rfind('/') + 1));

    int named = 0;
    const auto expectPlaylist = [&](const std::string& path, std::string_view key, const Data& value) {
        ++named;
        EXPECT_TRUE(value.IsText() && playlists.contains(value.Text())) << path << ": " << key;
    };
    VisitAllContent([&](const std::string& path, const Data&, std::string_view key, const Data& value) {
        if (key.ends_with("PlaylistName")) expectPlaylist(path, key, value);
        if (key.ends_with("PlaylistNames"))
            for (const Data& each : value.Items()) expectPlaylist(path, key, each);
    });
    EXPECT_GE(named, 2);
}

TEST_F(GameTest, EveryPathAndSceneThatContentNamesByTextExists) {
    int named = 0;
    VisitAllContent([&](const std::string& path, const Data&, std::string_view key, const Data& value) {
        if (!value.IsText() || value.Text().empty()) return;
        // A patrol route and the loading bar are found by name within the scene; a streamed world's prefix begins the
        // names of its tiles.
        const bool namesAPath =
            (key.ends_with("Path") || key.ends_with("Prefab")) && key != "patrolPath" && key != "loadingBarPath";
        const bool namesAScene =
            (key == "scene" || key.ends_with("Scene") || key == "sceneName" || key == "sceneToLoad") &&
            key != "prefixScene";
        if (!namesAPath && !namesAScene) return;
        ++named;
        if (namesAPath)
            EXPECT_TRUE(Assets::LoadObject(value.Text())) << path << ": " << key << " = " << value.Text();
        else
            EXPECT_TRUE(Scenes::Exists(value.Text())) << path << ": " << key << " = " << value.Text();
    });
    EXPECT_GT(named, 10);
}

TEST_F(GameTest, EveryAssetAndSceneThatTheCodeNamesExists) {
    // Without these the game would go on, with no collision rules, factions or preferences.
    EXPECT_TRUE(Assets::Load<CollisionMatrix>("data/collisions"));
    EXPECT_TRUE(Assets::Load<InputSettings>("data/input"));
    EXPECT_TRUE(AssetLibrary::Get().Find("data/layers"));
    EXPECT_TRUE(Assets::Load<Velmorian::FactionSettings>(Velmorian::FactionSettings::PATH));
    EXPECT_TRUE(Assets::Load<Velmorian::ProjectPrefs>("ProjectPrefs"));
    EXPECT_TRUE(Assets::Load<GameObject>("avatar_generator_context"));
    // The first scene, and the one where a new game begins.
    for (const std::string_view scene : {Velmorian::FIRST_SCENE, std::string_view("Level_Rerod_Map")})
        EXPECT_TRUE(Scenes::Exists(scene)) << scene;
}

TEST_F(GameTest, EveryEventThatTheRelayPassesOnIsSentBySomeClipOrState) {
    std::set<Name> sent;
    for (const std::string& path : Assets::List("")) Assets::LoadObject(path);
    for (const AnimationClip* clip : Assets::FindAll<AnimationClip>())
        for (const AnimationClip::Event& event : clip->Events()) sent.insert(event.name);
    VisitAllContent([&](const std::string&, const Data&, std::string_view key, const Data& value) {
        if (key.ends_with("Message") && value.IsText()) sent.insert(Name(value.Text()));
    });

    const TypeInfo* relay = FindType("AnimationEventRelay");
    const TypeInfo* component = &TypeOf<Component>();
    ASSERT_TRUE(relay && component);
    for (const MessageInfo& message : relay->messages) {
        if (component->FindMessage(message.name)) continue;
        EXPECT_TRUE(sent.contains(message.name)) << message.name.Text() << " is sent by no clip or state";
    }
}

TEST_F(GameTest, EveryPieceOfGearThatAFighterCarriesIsInTheCatalogue) {
    const auto* catalogue = Assets::Load<Velmorian::ItemDatabaseAsset>("items/catalogue");
    ASSERT_TRUE(catalogue);
    std::set<int> equipable;
    for (const Velmorian::EquipableItem& item : catalogue->equipableItems) equipable.insert(item.id);

    // What fighters, archers, casters and the bow's sandbox dummy hold; an absent id is a fighter without that piece.
    int named = 0;
    VisitAllContent([&](const std::string& path, const Data&, std::string_view key, const Data& value) {
        if (!key.ends_with("ItemID") || key == "questItemID" || key == "fistsItemID") return;
        ++named;
        EXPECT_TRUE(value.IsNumber() && equipable.contains(static_cast<int>(value.Number()))) << path << ": " << key;
    });
    EXPECT_GT(named, 10);
}

TEST_F(GameTest, EveryCameraShakeThatContentOrCombatAsksForIsAProfileOfTheCamera) {
    std::set<std::string, std::less<>> profiles;
    VisitAllContent([&](const std::string&, const Data& table, std::string_view key, const Data& value) {
        if (table.ClassName() == "CameraShake" && key == "profiles")
            for (const Data& profile : value.Items()) profiles.emplace(profile["name"].Text());
    });
    ASSERT_FALSE(profiles.empty());

    // The camera only warns of an unknown profile, and then stays still.
    for (const EnumMember& shake : EnumMembers<Velmorian::Shake>())
        EXPECT_TRUE(profiles.contains(shake.name)) << shake.name;
    int named = 0;
    VisitAllContent([&](const std::string& path, const Data&, std::string_view key, const Data& value) {
        if (key != "cameraShakeProfile") return;
        ++named;
        EXPECT_TRUE(value.IsText() && profiles.contains(value.Text())) << path;
    });
    EXPECT_GT(named, 0);
}
