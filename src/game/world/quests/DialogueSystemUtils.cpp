/*
 * Gives conversation scripts their access to the hero's inventory, quests, shop and voice.
 * GameFunctions is the one table of script functions; OnEnable registers from it and OnDisable
 * unregisters by the names FunctionNames takes from it. The sequencer commands are small objects
 * that run OnStart and, if they have to wait, OnUpdate until they call Stop. Nothing here keeps a
 * pointer to the hero: each call looks him up again and copes with his absence. Two listeners on
 * the dialogue events take control and HUD away at the start of a conversation and return them at
 * its end.
 */
#include "game/world/quests/DialogueSystemUtils.h"

#include "engine/audio/Audio.h"
#include "engine/dialogue/Dialogue.h"
#include "game/core/items/Inventory.h"
#include "game/core/trade/GemShop.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/UIQuestTracker.h"
#include "game/world/quests/ConversationBridge.h"
#include "game/world/quests/FetchQuestTrackingSystem.h"
#include "game/world/quests/QuestRewards.h"

namespace Velmorian {
namespace {

// Seconds before a voice is heard. The sound and the lip sync both get this value, which keeps the
// mouth in step with the line.
constexpr float VOICE_DELAY = 0.2f;

// An argument that is not text becomes an empty string instead of being converted.
std::string TextArgument(const Data& arguments, int index) {
    const Data& value = arguments[index];
    return value.IsText() ? value.Text() : std::string();
}

int IntArgument(const Data& arguments, int index) {
    return Dialogue::ToInt(arguments[index]);
}

// Only 1 means equipable; 0, 2 or a negative number all mean usable.
ItemType TypeArgument(const Data& arguments, int index) {
    return IntArgument(arguments, index) == 1 ? ItemType::Equipable : ItemType::Usable;
}

// Gives null without a hero, which callers turn into no effect, 0 or false.
Inventory* PlayerInventory() {
    PlayerController* player = PlayerController::GetInstance();
    return player ? &player->GetInventory() : nullptr;
}

FetchQuestTrackingSystem* PlayerTracking() {
    PlayerController* player = PlayerController::GetInstance();
    return player ? player->GetFetchQuestTrackingSystem() : nullptr;
}

/// A function without a result that needs the inventory.
Script::Function WithInventory(void (*body)(Inventory&, const Data&)) {
    // The captured body is a plain function pointer, so the entries passed here must be lambdas
    // without captures. The inventory is looked up when the script calls, not when the function is
    // registered.
    return [body](const Data& arguments) {
        if (Inventory* inventory = PlayerInventory()) body(*inventory, arguments);
        return Data();
    };
}

// The name points at a string literal, so it outlives the table it is stored in.
struct GameFunction {
    const char* name;
    Script::Function function;
};

// Builds a new table at each call. A function added here is registered, listed and unregistered
// without a change elsewhere.
std::vector<GameFunction> GameFunctions() {
    return {
        {"GiveQuestRewardToPlayer",
         [](const Data& arguments) {
             // Without a hero the quest's reward is not given at all, and the HUD is left alone.
             if (!PlayerController::Exists()) return Data();
             const std::string quest = TextArgument(arguments, 0);
             GiveQuestReward(quest);
             if (UIQuestTracker* tracker = UIQuestTracker::Instance()) tracker->UpdateTracker(quest);
             return Data();
         }},
        {"AddUsableItemsToPlayerInventory", WithInventory([](Inventory& inventory, const Data& arguments) {
             // The flag picks the kind: false for usable here, true for equipable in the next
             // entry.
             AddItemsOrDropThem(inventory, false, IntArgument(arguments, 0), IntArgument(arguments, 1));
         })},
        {"AddEquipableItemsToPlayerInventory", WithInventory([](Inventory& inventory, const Data& arguments) {
             AddItemsOrDropThem(inventory, true, IntArgument(arguments, 0), IntArgument(arguments, 1));
         })},
        {"RemoveUsableItemsFromPlayerInventory", WithInventory([](Inventory& inventory, const Data& arguments) {
             inventory.DestroyInventoryItem(ItemType::Usable, IntArgument(arguments, 0), IntArgument(arguments, 1));
         })},
        {"RemoveEquipableItemsFromPlayerInventory", WithInventory([](Inventory& inventory, const Data& arguments) {
             inventory.DestroyInventoryItem(ItemType::Equipable, IntArgument(arguments, 0), IntArgument(arguments, 1));
         })},
        {"RemoveFetchItemsFromPlayerInventory", WithInventory([](Inventory& inventory, const Data& arguments) {
             // Type, id and quantity come from the quest's own fields, so the script names only
             // quest and entry. A type that matches no branch takes nothing.
             const FetchItems items = FetchItems::Of(TextArgument(arguments, 0), IntArgument(arguments, 1));
             if (items.type == "Usable")
                 inventory.DestroyInventoryItem(ItemType::Usable, items.id, items.quantity);
             else if (items.type == "Equipable")
                 inventory.DestroyInventoryItem(ItemType::Equipable, items.id, items.quantity);
             else if (items.type == "Quest")
                 inventory.DestroyQuestItem(items.id, items.quantity);
         })},
        {"GetNumberOfItemsInInventory",
         [](const Data& arguments) {
             const Inventory* inventory = PlayerInventory();
             return Data(inventory ? inventory->GetNumberOfItems(TypeArgument(arguments, 0), IntArgument(arguments, 1))
                                   : 0);
         }},
        {"DoesPlayerHaveItems",
         [](const Data& arguments) {
             const Inventory* inventory = PlayerInventory();
             // The null test comes first and short-circuits, so a missing hero gives false and the
             // inventory is not touched.
             return Data(inventory && inventory->HasItems(TypeArgument(arguments, 0), IntArgument(arguments, 1),
                                                          IntArgument(arguments, 2)));
         }},
        {"DoesPlayerHaveFetchItems",
         [](const Data& arguments) {
             const Inventory* inventory = PlayerInventory();
             if (!inventory) return Data(false);
             // Quest items lie on the usable pages.
             const FetchItems items = FetchItems::Of(TextArgument(arguments, 0), IntArgument(arguments, 1));
             // Counting quest items as usable matches FetchQuestTracker::Initialize, so this
             // answer and the tracked entry state agree.
             if (items.type == "Usable" || items.type == "Quest")
                 return Data(inventory->HasItems(ItemType::Usable, items.id, items.quantity));
             if (items.type == "Equipable")
                 return Data(inventory->HasItems(ItemType::Equipable, items.id, items.quantity));
             return Data(false);
         }},
        {"StartFetchQuestTracking",
         [](const Data& arguments) {
             if (FetchQuestTrackingSystem* tracking = PlayerTracking())
                 tracking->AddTracker(TextArgument(arguments, 0), IntArgument(arguments, 1));
             return Data();
         }},
        {"StopFetchQuestTracking",
         [](const Data& arguments) {
             // Items are taken only for a real boolean true; a number 1 or the text "true" stops
             // the tracking and leaves them.
             if (FetchQuestTrackingSystem* tracking = PlayerTracking())
                 tracking->RemoveTracker(TextArgument(arguments, 0), IntArgument(arguments, 1),
                                         arguments[2].IsBool() && arguments[2].Bool());
             return Data();
         }},
    };
}

/// LockPlayer and UnlockPlayer: end at once.
class LockCommand final : public SequencerCommand {
public:
    // One class serves both commands: true locks the hero, false unlocks him.
    explicit LockCommand(bool locks) : m_locks(locks) {}

private:
    void OnStart() override {
        // Comes before the lookup, so the command also ends on the early return and the sequence
        // can go on.
        Stop();
        PlayerController* player = PlayerController::GetInstance();
        if (!player) {
            if (LogsWarnings()) Log::Warning("{0}: Sequencer: Player wasn't found.", LogPrefix());
            return;
        }
        player->SetControllable(!m_locks);
        if (player->UI()) player->UI()->SetActive(!m_locks);
    }

    bool m_locks;
};

// Raises the tier of the hero's gem shop by one call and ends at once. A missing hero and a
// missing shop are handled alike, with a warning if those are logged.
class IncreaseGemShopTierCommand final : public SequencerCommand {
    void OnStart() override {
        Stop();
        PlayerController* player = PlayerController::GetInstance();
        if (GemShop* shop = player ? player->GemItemShop() : nullptr) {
            shop->IncreaseItemTier();
            if (LogsInfo()) Log::Info("{0}: Sequencer: IncreaseGemShopTier()", LogPrefix());
        } else if (LogsWarnings()) {
            Log::Warning("{0}: Sequencer: IncreaseGemShopTier() global shop does not exist", LogPrefix());
        }
    }
};

/// Speak(sound), SpeakBark(sound) and PlaySoundWithLipSync(sound, subject): runs until the line has been heard.
class VoiceCommand final : public SequencerCommand {
public:
    enum class Kind { Speak, SpeakBark, WithLipSync };
    explicit VoiceCommand(Kind kind) : m_kind(kind) {}

private:
    // Gives the name as scripts write it, for the log lines.
    const char* CommandName() const {
        return m_kind == Kind::Speak ? "Speak" : m_kind == Kind::SpeakBark ? "SpeakBark" : "PlaySoundWithLipSync";
    }

    void OnStart() override {
        const std::string sound = Parameter(0);
        if (sound.empty()) {
            if (LogsWarnings())
                Log::Warning("{0}: Sequencer: {1}() sound name is an empty string", LogPrefix(), CommandName());
            return Stop();
        }
        if (LogsInfo()) Log::Info("{0}: Sequencer: {1}({2})", LogPrefix(), CommandName(), sound);

        // PlaySoundWithLipSync names its object in the second parameter; the other two use the
        // speaker of the line.
        GameObject* subject = m_kind == Kind::WithLipSync ? Subject(1) : Speaker();
        const PlayOptions options{.delay = VOICE_DELAY};
        // Without a subject the sound still plays, at the world's origin, and no lips move.
        m_voice = Audio::PlayAt(Name(sound), subject ? subject->Position() : Vec3(0.0f), options);
        // No voice means nothing to wait for, so the command ends here.
        if (!m_voice) return Stop();
        if (subject)
            if (LipSyncBridge* lips = subject->GetComponentInChildren<LipSyncBridge>())
                lips->Play(m_voice, VOICE_DELAY);
    }

    // Polls the voice and ends the command once it falls silent. SpeakBark then also frees the
    // speaker's BarkBridge, which refuses new barks until OnBarkEnd is called.
    void OnUpdate() override {
        if (m_voice && m_voice->IsPlaying()) return;
        Stop();
        if (m_kind != Kind::SpeakBark || !Speaker()) return;
        if (BarkBridge* bridge = Speaker()->GetComponentInChildren<BarkBridge>())
            bridge->OnBarkEnd();
        else if (LogsWarnings())
            Log::Warning("{0}: Sequencer: SpeakBark() speaker has no BarkBridge component", LogPrefix());
    }

    Kind m_kind;
    std::shared_ptr<Voice> m_voice;
};

}

const std::vector<std::string>& DialogueSystemUtils::FunctionNames() {
    // Built on the first call and kept. The names are copied into strings, because the table they
    // come from is a temporary.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const GameFunction& function : GameFunctions()) list.emplace_back(function.name);
        return list;
    }();
    return names;
}

void DialogueSystemUtils::RegisterSequencerCommands() {
    Dialogue::RegisterCommand("LockPlayer", [] { return std::make_unique<LockCommand>(true); });
    Dialogue::RegisterCommand("UnlockPlayer", [] { return std::make_unique<LockCommand>(false); });
    Dialogue::RegisterCommand("IncreaseGemShopTier", [] { return std::make_unique<IncreaseGemShopTierCommand>(); });
    Dialogue::RegisterCommand("Speak", [] { return std::make_unique<VoiceCommand>(VoiceCommand::Kind::Speak); });
    Dialogue::RegisterCommand("SpeakBark",
                              [] { return std::make_unique<VoiceCommand>(VoiceCommand::Kind::SpeakBark); });
    Dialogue::RegisterCommand("PlaySoundWithLipSync",
                              [] { return std::make_unique<VoiceCommand>(VoiceCommand::Kind::WithLipSync); });
}

void DialogueSystemUtils::OnEnable() {
    // The table is a temporary that lives until the loop ends, so its functions can be moved out
    // rather than copied.
    for (GameFunction& function : GameFunctions())
        Dialogue::RegisterFunction(function.name, std::move(function.function));
    // OnDisable leaves these commands registered. Their factories capture nothing, so they do not
    // depend on this object.
    RegisterSequencerCommands();

    // Whoever started it, and whatever ended it, the hero gets his control and his HUD back.
    Dialogue::ConversationStarted().Add(this, [] {
        if (PlayerController* player = PlayerController::GetInstance()) {
            if (player->UI()) player->UI()->SetActive(false);
            player->SetControllable(false);
        }
    });
    Dialogue::ConversationEnded().Add(this, [] {
        // A dead hero is passed over: ConversationBridge stops the talk when he dies, and this
        // must not hand control back to him.
        if (PlayerController* player = PlayerController::GetInstance(); player && !player->IsDead()) {
            if (player->UI()) player->UI()->SetActive(true);
            player->SetControllable(true);
        }
    });
}

// Undoes the functions and both listeners. The listeners are found by `this`, the same key that
// OnEnable added them under.
void DialogueSystemUtils::OnDisable() {
    for (const std::string& name : FunctionNames()) Dialogue::UnregisterFunction(name.c_str());
    Dialogue::ConversationStarted().RemoveAll(this);
    Dialogue::ConversationEnded().RemoveAll(this);
}

}
