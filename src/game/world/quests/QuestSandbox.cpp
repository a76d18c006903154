/*
 * Lets scene events change quest state through dialogue variables and Lua. Each component
 * registers its one message by name, and the method behind it ends by refreshing the HUD's
 * tracker, which is skipped when there is no tracker.
 */
#include "game/world/quests/QuestSandbox.h"

#include "engine/dialogue/Dialogue.h"
#include "game/ui/hud/UIQuestTracker.h"

namespace Velmorian {
namespace {

void RefreshTracker() {
    if (UIQuestTracker* tracker = UIQuestTracker::Instance()) tracker->UpdateTracker();
}

}

void IncrementQuestVariable::Describe(Type<IncrementQuestVariable>& type) {
    type.Field("variableName", &IncrementQuestVariable::m_variableName);
    type.Field("increment", &IncrementQuestVariable::m_increment);
    type.Field("minValue", &IncrementQuestVariable::m_minValue);
    type.Field("maxValue", &IncrementQuestVariable::m_maxValue);
    type.Field("alertMessageOnMin", &IncrementQuestVariable::m_alertMessageOnMin);
    type.Field("alertMessageOnMax", &IncrementQuestVariable::m_alertMessageOnMax);
    type.Field("luaCodeOnMin", &IncrementQuestVariable::m_luaCodeOnMin);
    type.Field("luaCodeOnMax", &IncrementQuestVariable::m_luaCodeOnMax);
    type.Message("Increment", &IncrementQuestVariable::Increment);
}

void IncrementQuestVariable::Increment() {
    if (m_variableName.empty()) return;
    const int before = Dialogue::ToInt(Dialogue::Variable(m_variableName));
    // std::clamp is undefined when the upper bound is below the lower, so the upper one is raised
    // first: a range of 5 to 2 acts as 5 to 5.
    const int after = std::clamp(before + m_increment, m_minValue, std::max(m_minValue, m_maxValue));
    Dialogue::SetVariable(m_variableName, after);
    // Only the change that reaches a bound is announced. With bounds 0 and 10 and an increment of
    // 3, going from 9 to 10 runs the alert and the Lua; the next call stays at 10 and is silent.
    // When both bounds are equal, the minimum's texts are used.
    if (after != before) {
        const bool atMin = after == m_minValue;
        if (atMin || after == m_maxValue) {
            const std::string& alert = atMin ? m_alertMessageOnMin : m_alertMessageOnMax;
            if (!alert.empty()) Dialogue::ShowAlert(alert);
            Dialogue::RunLua(atMin ? m_luaCodeOnMin : m_luaCodeOnMax);
        }
    }
    // Comes after the Lua, so the tracker is refreshed with whatever that code changed.
    RefreshTracker();
}

void RunLuaCode::Describe(Type<RunLuaCode>& type) {
    type.Field("luaCode", &RunLuaCode::m_luaCode);
    type.Field("condition", &RunLuaCode::m_condition);
    type.Message("RunLua", &RunLuaCode::RunLua);
}

void RunLuaCode::RunLua() {
    if (Dialogue::IsTrue(m_condition)) Dialogue::RunLua(m_luaCode);
    RefreshTracker();
}

void UpdateQuestTracker::Describe(Type<UpdateQuestTracker>& type) {
    type.Message("UpdateTracker", &UpdateQuestTracker::UpdateTracker);
}

void UpdateQuestTracker::UpdateTracker() {
    RefreshTracker();
}

}
