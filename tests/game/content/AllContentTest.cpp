#include <set>
#include <typeinfo>

#include "engine/content/AssetLibrary.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Leaves out the classes that tests make for themselves.
bool IsOfTheGame(const Object& object) {
    const std::string_view mangled = typeid(object).name();
    return mangled.starts_with("N6Engine") || mangled.starts_with("N9Velmorian");
}

void CollectClassNames(const Data& data, std::set<std::string, std::less<>>& names) {
    if (!data.IsTable()) return;
    if (!data.ClassName().empty()) names.emplace(data.ClassName());
    for (const Data& item : data.Items()) CollectClassNames(item, names);
    for (const auto& [key, value] : data.Named()) CollectClassNames(value, names);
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
