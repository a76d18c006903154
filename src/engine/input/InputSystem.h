#pragma once

#include <set>

#include "engine/input/DeviceState.h"
#include "engine/input/InputSettings.h"
#include "engine/object/Runtime.h"

namespace Engine {

/// The state behind Input and Devices: the named actions of every configuration, over the devices' state.
class InputSystem : public Service<InputSystem> {
public:
    struct Button {
        ButtonBinding binding;
        ButtonState state;
    };
    struct Axis {
        AxisBinding binding;
        float value = 0.0f;
        float raw = 0.0f;
    };

    InputSystem();

    void BeginFrame();

    Name CurrentConfiguration() const { return m_current; }
    void SetConfiguration(Name configuration);
    /// These log an error, once for each name, when they give none.
    Button* FindButton(Name configuration, Name name);
    Axis* FindAxis(Name configuration, Name name);

    DeviceState devices;
    bool textEntry = false;

private:
    struct Actions {
        std::unordered_map<Name, Button> buttons;
        std::unordered_map<Name, Axis> axes;
    };

    template <class Action>
    Action* Find(Name configuration, std::unordered_map<Name, Action> Actions::*actions, Name name, const char* kind);
    bool IsDeafTo(Name key) const;
    void Sample(Button& button) const;
    void Sample(Axis& axis) const;

    std::map<Name, Actions> m_configurations;
    Name m_current;
    std::set<Name> m_reported;
};

}
