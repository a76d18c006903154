// The names that the game's C++ code shares with content: what it loads by path, the scenes it opens, the sound groups
// it plays, the animator parameters it sets and reads, and the events of clips that it handles. A name that one side
// lacks is only a silent no-op or a null at run time, so each is looked up here in the sources and in the content.

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/content/AssetLibrary.h"
#include "engine/object/Scenes.h"
#include "engine/platform/Folders.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

using namespace Engine;

namespace {

using Names = std::set<std::string, std::less<>>;

/// Each source file of the game and the engine, by its path below src/.
const std::map<std::string, std::string>& Sources() {
    static const std::map<std::string, std::string> sources = [] {
        std::map<std::string, std::string> read;
        const std::filesystem::path root = std::filesystem::path(ProjectFolder()) / "src";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            read.emplace(std::filesystem::relative(entry.path(), root).string(), text.str());
        }
        return read;
    }();
    return sources;
}

/// The first group of every match of `pattern` in the sources, with the file it was found in.
std::map<std::string, std::string> FindInSources(const std::string& pattern) {
    std::map<std::string, std::string> found;
    const std::regex expression(pattern);
    for (const auto& [path, text] : Sources())
        for (auto match = std::sregex_iterator(text.begin(), text.end(), expression); match != std::sregex_iterator();
             ++match)
            found.try_emplace((*match)[1].str(), path);
    return found;
}

/// The string constants of the sources: `constexpr Name KEY = "value"` and the like, by their names.
std::multimap<std::string, std::string> ConstantsInSources() {
    std::multimap<std::string, std::string> constants;
    const std::regex constant(
        R"re(constexpr\s+(?:Name|std::string_view|const\s+char\s*\*)\s+([A-Z_0-9]+)\s*=\s*"([^"]*)")re");
    for (const auto& [path, text] : Sources())
        for (auto match = std::sregex_iterator(text.begin(), text.end(), constant); match != std::sregex_iterator();
             ++match)
            constants.emplace((*match)[1].str(), (*match)[2].str());
    return constants;
}

/// Calls `visit` with every table of the data, nested ones too.
template <class Visit>
void VisitTables(const Data& data, const Visit& visit) {
    if (!data.IsTable()) return;
    visit(data);
    for (const Data& item : data.Items()) VisitTables(item, visit);
    for (const auto& [key, value] : data.Named()) VisitTables(value, visit);
}

template <class Visit>
void VisitAllContent(const Visit& visit) {
    for (const std::string& path : Assets::List(""))
        if (const std::optional<Reader> source = AssetLibrary::Get().Find(path)) VisitTables(source->Raw(), visit);
}

/// Every text of the content, as a key or as a value.
const Names& ContentTexts() {
    static const Names texts = [] {
        Names all;
        VisitAllContent([&](const Data& table) {
            for (const Data& item : table.Items())
                if (item.IsText()) all.emplace(item.Text());
            for (const auto& [key, value] : table.Named()) {
                all.emplace(key);
                if (value.IsText()) all.emplace(value.Text());
            }
        });
        return all;
    }();
    return texts;
}

using NamesInCodeTest = GameTest;

TEST_F(NamesInCodeTest, EveryPathThatTheCodeLoadsAndEverySceneThatItOpensExists) {
    const auto paths =
        FindInSources(R"re((?:Assets::Load(?:Object)?(?:<[^>]*>)?|AssetLibrary::Get\(\)\.Find)\(\s*"([^"]+)")re");
    for (const auto& [name, where] : paths)
        EXPECT_TRUE(AssetLibrary::Get().Find(name) || Assets::LoadObject(name)) << where << " loads " << name;
    EXPECT_GE(paths.size(), 4u);

    // Paths and scenes that the code keeps in constants.
    int scenes = 0;
    for (const auto& [key, value] : ConstantsInSources()) {
        if (key.ends_with("SCENE") && !value.empty()) {
            ++scenes;
            EXPECT_TRUE(Scenes::Exists(value)) << key << " = " << value;
        }
        if (key.ends_with("PATH") && !value.empty()) {
            EXPECT_TRUE(AssetLibrary::Get().Find(value) || Assets::LoadObject(value)) << key << " = " << value;
        }
    }
    EXPECT_GE(scenes, 2);
}

TEST_F(NamesInCodeTest, EverySoundGroupThatTheCodePlaysByNameOrFromAFieldExists) {
    const auto groups = FindInSources(R"re(Audio::(?:Play|PlayAt|PlayFollowing|StopGroup)\(\s*(?:Name\()?"([^"]+)")re");
    for (const auto& [name, where] : groups) EXPECT_TRUE(Audio::HasGroup(Name(name))) << where << " plays " << name;

    // The fields whose value the code plays, whatever content calls them: "Class.field" of each member given to a call
    // that plays or stops a sound group, or to a class's own Play of one.
    std::set<std::string, std::less<>> played, fields;
    const std::regex playing(R"re((?:Audio::(?:Play|PlayAt|PlayFollowing|StopGroup)|\bPlay)\(\s*(m_\w+))re");
    const std::regex field(R"re(type\.Field\(\s*"(\w+)",\s*&(\w+)::(m_\w+)\))re");
    for (const auto& [path, text] : Sources())
        for (auto match = std::sregex_iterator(text.begin(), text.end(), playing); match != std::sregex_iterator();
             ++match)
            played.insert((*match)[1].str());
    for (const auto& [path, text] : Sources())
        for (auto match = std::sregex_iterator(text.begin(), text.end(), field); match != std::sregex_iterator();
             ++match)
            if (played.contains((*match)[3].str())) fields.insert((*match)[2].str() + "." + (*match)[1].str());
    EXPECT_GT(fields.size(), 20u);

    // A scene may bring groups of its own, which it adds while it is loaded.
    Names ofScenes;
    VisitAllContent([&](const Data& table) {
        if (table.ClassName() == "SoundBank" && table["groups"].IsTable())
            for (const auto& [name, group] : table["groups"].Named()) ofScenes.emplace(name);
    });
    int named = 0;
    for (const std::string& path : Assets::List(""))
        if (const std::optional<Reader> source = AssetLibrary::Get().Find(path))
            VisitTables(source->Raw(), [&](const Data& table) {
                for (const auto& [key, value] : table.Named()) {
                    if (!value.IsText() || value.Text().empty()) continue;
                    if (!fields.contains(std::string(table.ClassName()) + "." + key)) continue;
                    ++named;
                    EXPECT_TRUE(Audio::HasGroup(Name(value.Text())) || ofScenes.contains(value.Text()))
                        << path << ": " << table.ClassName() << "." << key << " = " << value.Text();
                }
            });
    EXPECT_GT(named, 50);
}

TEST_F(NamesInCodeTest, EveryAnimatorParameterThatTheCodeSetsOrReadsIsNamedByTheContent) {
    // A controller's conditions, speeds and curves, its blends and its state behaviours name what it reads or writes.
    Names known = ContentTexts();
    for (const std::string& path : Assets::List("")) Assets::LoadObject(path);
    for (const AnimatorController* controller : Assets::FindAll<AnimatorController>())
        for (int slot = 0; slot < controller->Parameters()->Count(); ++slot)
            known.emplace(controller->Parameters()->NameOf(slot).Text());

    // By text, or by a constant, on an animator: what the code writes there and what it reads.
    const auto namedBy = [](const std::string& verbs) {
        const std::string call =
            R"re((?:[Aa]nimator(?:\(\))?(?:->|\.)|Anim)(?:)re" + verbs + R"re()(?:Trigger|Bool|Float|Integer)\(\s*)re";
        // Each name or constant where it is used, with the values that it may stand for.
        std::map<std::string, std::vector<std::string>> named;
        for (const auto& [name, where] : FindInSources(call + R"re((?:Name\()?"([^"]+)")re"))
            named[name + " in " + where].push_back(name);
        // A constant's name may stand for several values in different headers; any of them will do.
        const std::multimap<std::string, std::string> constants = ConstantsInSources();
        for (const auto& [constant, where] : FindInSources(call + R"re((?:[A-Za-z]+::)?([A-Z][A-Z_0-9]+)\b)re")) {
            const auto [first, last] = constants.equal_range(constant);
            for (auto each = first; each != last; ++each) named[constant + " in " + where].push_back(each->second);
        }
        return named;
    };
    const auto written = namedBy("Set|Reset|AnimSet|AnimReset"), read = namedBy("Get|AnimGet");
    const auto anyOf = [](const std::map<std::string, std::vector<std::string>>& named) {
        Names all;
        for (const auto& [use, names] : named) all.insert(names.begin(), names.end());
        return all;
    };
    Names allWritten = anyOf(written);
    const Names allRead = anyOf(read);
    // State behaviours write the parameter that content gives them, or their own.
    for (const auto& [name, where] : FindInSources(R"re(m_parameterName\s*=\s*"([^"]+)")re")) allWritten.insert(name);
    EXPECT_GT(allWritten.size() + allRead.size(), 40u);

    // Kept in step with what the player and the horse do, for animations that the figures do not have yet.
    const Names forNoAnimationYet = {"DodgeVertical", "Horse_IsGalloping", "Horse_IsTrotting", "IsWeaponInHand",
                                     "Swim_IsStabilised"};
    const auto expectNamed = [&](const std::map<std::string, std::vector<std::string>>& named, const Names& inCode) {
        for (const auto& [use, names] : named)
            if (std::ranges::none_of(names, [&](const std::string& name) {
                    return known.contains(name) || inCode.contains(name) || forNoAnimationYet.contains(name);
                }))
                ADD_FAILURE() << "the animator parameter " << use << ", which nothing else names";
    };
    // What the code writes, content or the code must read, and the other way round.
    expectNamed(written, allRead);
    expectNamed(read, allWritten);
}

TEST_F(NamesInCodeTest, EveryEventThatAClipSendsHasAHandlerAndACameraPanHearsTheEndOfItsClip) {
    Names handled;
    for (const TypeInfo* type : AllTypes())
        for (const MessageInfo& message : type->messages) handled.emplace(message.name.Text());

    // Clips that are files of their own, and those made inside a controller, a scene or a template.
    std::map<std::string, std::string> sent;
    for (const std::string& path : Assets::List("")) Assets::LoadObject(path);
    for (const AnimationClip* clip : Assets::FindAll<AnimationClip>())
        for (const AnimationClip::Event& event : clip->Events())
            sent.try_emplace(std::string(event.name.Text()), "a clip");
    for (const std::string& path : Assets::List(""))
        if (const std::optional<Reader> source = AssetLibrary::Get().Find(path))
            VisitTables(source->Raw(), [&](const Data& table) {
                if (table.ClassName() != "AnimationClip" || !table["events"].IsTable()) return;
                for (const Data& event : table["events"].Items())
                    if (event.Items().size() > 1 && event.Items()[1].IsText())
                        sent.try_emplace(event.Items()[1].Text(), path);
            });
    EXPECT_GT(sent.size(), 10u);
    for (const auto& [name, where] : sent) EXPECT_TRUE(handled.contains(name)) << where << " sends " << name;

    // And the other way: a camera pan ends at its clip's moment, which some pan's clip must send.
    const TypeInfo* pan = FindType("CameraPan");
    ASSERT_TRUE(pan);
    for (const MessageInfo& message : pan->messages) {
        if (TypeOf<Component>().FindMessage(message.name)) continue;
        EXPECT_TRUE(sent.contains(std::string(message.name.Text())) || ContentTexts().contains(message.name.Text()))
            << "CameraPan." << message.name.Text() << " is called by no clip or content";
    }
}

}
