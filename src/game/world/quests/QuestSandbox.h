#pragma once

#include "game/Common.h"

namespace Velmorian {

/// For sandboxes: adds to a dialogue variable, within bounds, and says so at either bound. Bound to scene events.
class IncrementQuestVariable final : public Component {
public:
    static void Describe(Type<IncrementQuestVariable>& type);

    void Increment();

private:
    std::string m_variableName;
    int m_increment = 1;
    int m_minValue = 0;
    int m_maxValue = 10;
    std::string m_alertMessageOnMin;
    std::string m_alertMessageOnMax;
    std::string m_luaCodeOnMin;
    std::string m_luaCodeOnMax;
};

/// For sandboxes: runs its Lua when its condition holds, then refreshes the HUD's tracker.
class RunLuaCode final : public Component {
public:
    static void Describe(Type<RunLuaCode>& type);

    void RunLua();

private:
    std::string m_luaCode;
    std::string m_condition;
};

/// For sandboxes: refreshes the HUD's tracker from a scene event.
class UpdateQuestTracker final : public Component {
public:
    static void Describe(Type<UpdateQuestTracker>& type);

    void UpdateTracker();
};

}
