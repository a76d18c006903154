#pragma once

#include <optional>

#include "game/Common.h"

namespace Engine {
class Text;
}

namespace Velmorian {

/// The tracked quest on the HUD: its title and its entries under way. It registers the Lua function
/// "UpdateQuestTracker" while it exists.
class UIQuestTracker final : public Component, public Singleton<UIQuestTracker> {
public:
    static void Describe(Type<UIQuestTracker>& type);

    /// None while nothing is shown.
    const std::optional<std::string>& TrackedQuest() const { return m_trackedQuest; }

    /// Shows the first quest, in the database's order, that is active and tracked. Nothing changes when none is.
    void UpdateTracker();
    /// Blanks the tracker, then shows the quest when it is active and tracked.
    bool UpdateTracker(const std::string& quest);
    void ClearTracker();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<Text> m_questTitle;
    Ref<Text> m_activeEntryDescription;
    std::optional<std::string> m_trackedQuest;
};

}
