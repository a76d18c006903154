/*
 * Keeps what conversations know in Lua tables and gives C++ typed access to them. The database
 * supplies fixed texts and starting values; ResetToDefaults copies the starting values into
 * `Variable`, `Actor` and `Quest`, and from then on the tables are what counts. Getters and
 * setters go through Read and Call to the prelude's helper functions, while conditions and scripts
 * run on the same Lua state and so see the same values. The tables are filled at the first use
 * through Lua(), so nothing has to be loaded beforehand. Saving writes the tables as XML, and
 * loading resets them before it lays the saved values on top.
 */
#include "engine/dialogue/Dialogue.h"

#include "engine/Services.h"
#include "engine/dialogue/DialogueState.h"
#include "engine/object/Runtime.h"
#include "engine/storage/Xml.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr const char* DATABASE_PATH = "dialogue/database";

// Kept in the state's globals, so that names and values cross as arguments and never as code.
constexpr const char* PRELUDE = R"(
local function node(holder, key)
  local value = holder[key]
  if type(value) ~= "table" then value = {}; holder[key] = value end
  return value
end
local function root(name)
  if type(_G[name]) ~= "table" then _G[name] = {} end
  return _G[name]
end
function __Dialogue_Get(...)
  local value = _G
  for i = 1, select("#", ...) do
    if type(value) ~= "table" then return nil end
    value = value[select(i, ...)]
  end
  return value
end
function __Dialogue_SetVariable(name, value) root("Variable")[name] = value end
function __Dialogue_SetActorField(actor, field, value) node(root("Actor"), actor)[field] = value end
function __Dialogue_SetQuest(quest, key, value) node(root("Quest"), quest)[key] = value end
function __Dialogue_SetQuestEntry(quest, entry, state) node(node(node(root("Quest"), quest), "Entry"), entry).State = state end
)";

// The keys become one list, which Script::Call receives as the arguments of the Lua function.
// Their order matters: for a read, each key goes one table deeper.
Data Path(std::initializer_list<Data> keys) {
    return Data::FromList(Data::List(keys));
}

// Anything that is not text gives the fallback, so a quest whose State was set to a number by a
// script still reads "unassigned".
std::string TextOf(const Data& value, std::string_view fallback = {}) {
    return value.IsText() ? value.Text() : std::string(fallback);
}

// fmt writes the shortest digits that read back as the same double, so a number survives saving
// and loading unchanged: 0.1 is written "0.1", not a rounded neighbour.
std::string NumberText(double number) {
    return fmt::format("{}", number);
}

// The whole text has to be a number: "12" gives 12, but "12 apples", " 12" and an empty text give
// nothing. A number too large for a double is refused as well.
std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}

DialogueState::DialogueState() {
    // These globals are emptied before the prelude runs, which itself needs no more than `type`,
    // `select` and `_G`.
    for (const char* name : {"load", "pcall", "xpcall", "getmetatable", "setmetatable", "collectgarbage"})
        lua.Set(name, {});
    // Read and Call find the `__Dialogue_` functions by name, so the prelude has to run before
    // either is used.
    lua.Run(PRELUDE, "dialogue prelude");
    // Every start gets its end: a conversation never outlives its scene.
    levelWillUnload.Add(static_cast<const Object*>(nullptr), [] { Dialogue::StopConversation(); });
    // Lua's way into the same event as the C++ ShowAlert. An argument that is not text raises an
    // alert with an empty text.
    lua.Bind("ShowAlert", [](const Data& arguments) {
        Dialogue::ShowAlert(TextOf(arguments[0]));
        return Data();
    });
}

DialogueState::~DialogueState() = default;

// The way to the Lua state for whatever needs the tables filled. The flag is cleared before the
// reset, so the defaults are written once, at first use, and not over later changes.
Script& DialogueState::Lua() {
    if (std::exchange(fresh, false)) Dialogue::ResetToDefaults();
    return lua;
}

// Loaded at the first request and kept. When loading gives nothing, an empty database takes its
// place, so callers always get a valid reference and their lookups simply find nothing.
const DialogueDatabase& DialogueState::Database() {
    if (!database) {
        database = Assets::Load<DialogueDatabase>(DATABASE_PATH);
        if (!database) database = &Assets::Create<DialogueDatabase>();
    }
    return *database;
}

// Walks from the globals down, one key at a time, and gives nil as soon as a step is not a table.
// {"Quest", "Lost Ring", "State"} reads `Quest["Lost Ring"].State`, and a single key returns a
// whole table, as SaveData needs. A script error also ends as nil, so callers fall back to their
// defaults.
Data DialogueState::Read(std::initializer_list<Data> path) {
    try {
        return Lua().Call("__Dialogue_Get", Path(path));
    } catch (const ScriptError& error) {
        Log::Error("Dialogue: {}", error.what());
        return {};
    }
}

// A write that fails is logged and dropped; the caller is not told. The prelude's setters create
// the tables that are missing on the way.
void DialogueState::Call(const char* function, std::initializer_list<Data> arguments) {
    try {
        Lua().Call(function, Path(arguments));
    } catch (const ScriptError& error) {
        Log::Error("Dialogue: {}", error.what());
    }
}

void InstallDialogue(Runtime& runtime) {
    RegisterClasses<DialogueDatabase>();
    DialogueState& state = runtime.Install<DialogueState>();
    runtime.On(Phase::Update, [&state] { state.Update(); });
}

namespace Dialogue {

const DialogueDatabase& Database() {
    return DialogueState::Get().Database();
}

// Just the address is kept, so the database must live as long as it is in use. It is exchanged
// before the reset, because the reset takes its values from the current database.
void UseDatabase(const DialogueDatabase& database) {
    DialogueState::Get().database = &database;
    ResetToDefaults();
}

// NaN is sorted out first and the range is clamped before the cast, since casting either to int
// would be undefined. 2.9 gives 2, -2.9 gives -2, and 1e12 gives 2147483647. What is not a number
// gives 0.
int ToInt(const Data& number) {
    if (!number.IsNumber()) return 0;
    const double value = number.Number();
    if (std::isnan(value)) return 0;
    constexpr double LOWEST = std::numeric_limits<int>::min(), HIGHEST = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::clamp(value, LOWEST, HIGHEST)));
}

// Binds on the Lua state directly and not through Lua(), so registering does not load the
// database. A reset replaces just the three tables, so functions stay registered across it.
void RegisterFunction(const char* name, Script::Function function) {
    DialogueState::Get().lua.Bind(name, std::move(function));
}

void UnregisterFunction(const char* name) {
    DialogueState::Get().lua.Unbind(name);
}

// Follows Lua's idea of truth: nil and false fail, while 0 and an empty string hold. Blank text is
// caught before Lua sees it, as it would not be a valid expression.
bool IsTrue(std::string_view condition) {
    if (condition.find_first_not_of(" \t\n") == std::string_view::npos) return true;
    try {
        const Data result = DialogueState::Get().Lua().Evaluate(condition, "condition");
        return !result.IsNil() && !(result.IsBool() && !result.Bool());
    } catch (const ScriptError& error) {
        Log::Error("Dialogue: the condition '{}' failed: {}", condition, error.what());
        return false;
    }
}

void RunLua(std::string_view code) {
    if (code.empty()) return;
    try {
        DialogueState::Get().Lua().Run(code, "dialogue script");
    } catch (const ScriptError& error) {
        Log::Error("Dialogue: a script failed: {}", error.what());
    }
}

Data Variable(std::string_view name) {
    return DialogueState::Get().Read({"Variable", name});
}

// Setting nil removes the variable, as with any Lua table. The name is one key, so "a.b" is a
// variable of that name and not a path.
void SetVariable(std::string_view name, const Data& value) {
    DialogueState::Get().Call("__Dialogue_SetVariable", {name, value});
}

bool ActorField(std::string_view actor, std::string_view field) {
    const Data value = DialogueState::Get().Read({"Actor", actor, field});
    return value.IsBool() && value.Bool();
}

void SetActorField(std::string_view actor, std::string_view field, bool value) {
    DialogueState::Get().Call("__Dialogue_SetActorField", {actor, field, value});
}

std::string ActorDisplayName(std::string_view actor) {
    const DialogueActor* found = Database().FindActor(actor);
    return found && !found->displayName.empty() ? found->displayName : std::string(actor);
}

std::vector<std::string> QuestNames() {
    std::vector<std::string> names;
    for (const DialogueQuest& quest : Database().quests) names.push_back(quest.name);
    return names;
}

// Comes from the live table; the state in the database is no more than the starting value.
std::string QuestState(std::string_view quest) {
    return TextOf(DialogueState::Get().Read({"Quest", quest, "State"}), "unassigned");
}

// Neither name nor state is checked against the database. An unknown quest gets a table and is
// saved, yet QuestNames does not list it.
void SetQuestState(std::string_view quest, std::string_view state) {
    DialogueState::Get().Call("__Dialogue_SetQuest", {quest, "State", state});
}

bool IsQuestActive(std::string_view quest) {
    return QuestState(quest) == "active";
}

std::string QuestTitle(std::string_view quest) {
    const DialogueQuest* found = Database().FindQuest(quest);
    return found ? found->title : std::string(quest);
}

std::string QuestDescription(std::string_view quest) {
    const DialogueQuest* found = Database().FindQuest(quest);
    return found ? found->description : std::string();
}

bool IsQuestTrackable(std::string_view quest) {
    const DialogueQuest* found = Database().FindQuest(quest);
    return found && found->trackable;
}

bool IsQuestAbandonable(std::string_view quest) {
    const DialogueQuest* found = Database().FindQuest(quest);
    return found && found->abandonable;
}

bool IsQuestTrackingEnabled(std::string_view quest) {
    const Data value = DialogueState::Get().Read({"Quest", quest, "Track"});
    return value.IsBool() && value.Bool();
}

// Sets the flag alone; whether the quest is trackable or active is not consulted here.
void SetQuestTracking(std::string_view quest, bool tracked) {
    DialogueState::Get().Call("__Dialogue_SetQuest", {quest, "Track", tracked});
}

int QuestEntryCount(std::string_view quest) {
    const DialogueQuest* found = Database().FindQuest(quest);
    return found ? static_cast<int>(found->entries.size()) : 0;
}

std::string QuestEntryText(std::string_view quest, int entry) {
    const DialogueQuest* found = Database().FindQuest(quest);
    // Callers count from 1 and the vector from 0: entry 2 is entries[1]. Entry 0, or one past the
    // last, gives an empty text.
    if (!found || entry < 1 || entry > static_cast<int>(found->entries.size())) return {};
    return found->entries[entry - 1].text;
}

std::string QuestEntryState(std::string_view quest, int entry) {
    return TextOf(DialogueState::Get().Read({"Quest", quest, "Entry", entry, "State"}), "unassigned");
}

void SetQuestEntryState(std::string_view quest, int entry, std::string_view state) {
    DialogueState::Get().Call("__Dialogue_SetQuestEntry", {quest, entry, state});
}

Data QuestField(std::string_view quest, std::string_view field) {
    const DialogueQuest* found = Database().FindQuest(quest);
    if (!found) return {};
    const auto value = found->fields.find(std::string(field));
    return value == found->fields.end() ? Data() : value->second;
}

// Accepts numbers that the database holds as text: "12" gives 12, and text that is not wholly a
// number gives 0.
int QuestFieldInt(std::string_view quest, std::string_view field) {
    const Data value = QuestField(quest, field);
    if (value.IsText()) return ToInt(ParseNumber(value.Text()).value_or(0.0));
    return ToInt(value);
}

Event<const std::string&>& AlertShown() {
    return DialogueState::Get().alertShown;
}

void ShowAlert(std::string_view text) {
    AlertShown()(std::string(text));
}

std::string FormatEmphasis(std::string_view text) {
    std::string result(text);
    const std::string open = fmt::format("<color={}>", Database().emphasis);
    // Each search begins at the front again and ends when no marker is left, so the emphasis
    // colour must not itself contain `[em]`. With #f0c674, `[em]ring[/em]` becomes
    // `<color=#f0c674>ring</color>`.
    for (std::size_t at; (at = result.find("[em]")) != std::string::npos;) result.replace(at, 4, open);
    for (std::size_t at; (at = result.find("[/em]")) != std::string::npos;) result.replace(at, 5, "</color>");
    return result;
}

std::string SaveData() {
    DialogueState& state = DialogueState::Get();
    XmlElement root{"Dialogue"};
    // Kept in locals: a range over a member of a temporary would outlive it.
    const Data variables = state.Read({"Variable"}), actors = state.Read({"Actor"}), quests = state.Read({"Quest"});
    for (const auto& [name, value] : variables.Named()) {
        // A table has no form as a single attribute, so it is left out of the save.
        if (value.IsTable()) continue;
        // Attributes are all text; without the type, the number 5 and the text "5" would load as
        // the same thing.
        const char* type = value.IsBool() ? "boolean" : value.IsNumber() ? "number" : "string";
        const std::string text = value.IsBool()     ? (value.Bool() ? "true" : "false")
                                 : value.IsNumber() ? NumberText(value.Number())
                                                    : value.Text();
        root.children.push_back({.name = "Variable", .attributes = {{"name", name}, {"type", type}, {"value", text}}});
    }
    // False flags are written too. Loading starts from the defaults, so a flag that starts true
    // and was cleared would otherwise come back true.
    for (const auto& [actor, fields] : actors.Named())
        for (const auto& [field, value] : fields.Named())
            if (value.IsBool())
                root.children.push_back(
                    {.name = "ActorField",
                     .attributes = {{"actor", actor}, {"name", field}, {"value", value.Bool() ? "true" : "false"}}});
    for (const auto& [name, quest] : quests.Named()) {
        XmlElement element{
            .name = "Quest",
            .attributes = {{"name", name},
                           {"state", TextOf(quest["State"], "unassigned")},
                           {"track", quest["Track"].IsBool() && quest["Track"].Bool() ? "true" : "false"}}};
        // The index follows the list from 1, the same number that SetQuestEntryState takes on
        // loading.
        for (int index = 1; const Data& entry : quest["Entry"].Items()) {
            element.children.push_back(
                {.name = "Entry",
                 .attributes = {{"index", std::to_string(index++)}, {"state", TextOf(entry["State"], "unassigned")}}});
        }
        root.children.push_back(std::move(element));
    }
    return WriteXml(root);
}

void ApplySaveData(std::string_view saveData) {
    // Comes before parsing, so unreadable text still leaves a clean start, and whatever the save
    // does not mention keeps its default.
    ResetToDefaults();
    const std::optional<XmlElement> root = ParseXml(saveData);
    if (!root || root->name != "Dialogue") return;
    for (const XmlElement& element : root->children) {
        if (element.name == "Variable") {
            const std::string_view type = element.Attribute("type"), value = element.Attribute("value");
            if (type == "boolean")
                SetVariable(element.Attribute("name"), value == "true");
            else if (type == "number")
                SetVariable(element.Attribute("name"), ParseNumber(value).value_or(0.0));
            else
                SetVariable(element.Attribute("name"), value);
        } else if (element.name == "ActorField") {
            // Saves of before the fields could be false list only the true ones.
            SetActorField(element.Attribute("actor"), element.Attribute("name"), element.Attribute("value") != "false");
        } else if (element.name == "Quest") {
            const std::string_view quest = element.Attribute("name");
            SetQuestState(quest, element.Attribute("state"));
            SetQuestTracking(quest, element.Attribute("track") == "true");
            for (const XmlElement& entry : element.children) {
                const int index = ToInt(ParseNumber(entry.Attribute("index")).value_or(0.0));
                // The index becomes a key in a Lua table, so it is checked first. One that does
                // not parse counts as 0 and is skipped, as is 1001.
                if (entry.name == "Entry" && index >= 1 && index <= 1000)
                    SetQuestEntryState(quest, index, entry.Attribute("state"));
            }
        }
    }
}

void ResetToDefaults() {
    DialogueState& state = DialogueState::Get();
    // Filling the tables here makes the reset in Lua() unnecessary, whoever called first.
    state.fresh = false;
    const DialogueDatabase& database = state.Database();

    Data::Fields variables;
    for (const auto& [name, value] : database.variables) variables.emplace_back(name, value);
    // Set replaces the whole table, so variables that were added during play disappear with it.
    // The same goes for the actors and quests below.
    state.lua.Set("Variable", Data::FromFields(std::move(variables)));

    Data::Fields actors;
    for (const DialogueActor& actor : database.actors) {
        Data::Fields fields;
        for (const auto& [name, value] : actor.fields) fields.emplace_back(name, value);
        actors.emplace_back(actor.name, Data::FromFields(std::move(fields)));
    }
    state.lua.Set("Actor", Data::FromFields(std::move(actors)));

    Data::Fields quests;
    for (const DialogueQuest& quest : database.quests) {
        // The position in this list becomes the entry's number in Lua, so the database's order has
        // to be kept. Texts stay in the database; just the states are copied.
        Data::List entries;
        for (const DialogueQuestEntry& entry : quest.entries)
            entries.push_back(Data::FromFields({{"State", entry.state}}));
        quests.emplace_back(quest.name, Data::FromFields({{"State", quest.state},
                                                          {"Track", quest.tracked},
                                                          {"Entry", Data::FromList(std::move(entries))}}));
    }
    state.lua.Set("Quest", Data::FromFields(std::move(quests)));
    // Turns counted so far belong to the state that was just replaced.
    state.barkTurns.clear();
}

Event<>& LevelWillUnload() {
    return DialogueState::Get().levelWillUnload;
}

}

}
