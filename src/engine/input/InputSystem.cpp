/*
 * Turns device state into named buttons and axes. The constructor copies the bindings out of the
 * loaded settings. BeginFrame then refreshes the devices first and samples the actions of every
 * configuration, not just the current one, so a configuration that becomes current already holds
 * fresh state. The lookups take the configuration as an argument and return pointers into the same
 * tables that sampling writes.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/object/Time.h"

namespace Engine {

InputSystem::InputSystem() {
    RegisterClasses<InputSettings>();
    const auto* settings = Assets::Load<InputSettings>("data/input");
    if (!settings) throw ContentError("content/data/input.lua: expected InputSettings");

    for (const auto& [name, configuration] : settings->configurations) {
        Actions& actions = m_configurations[name];
        for (const auto& [button, binding] : configuration.buttons) actions.buttons[button].binding = binding;
        for (const auto& [axis, binding] : configuration.axes) actions.axes[axis].binding = binding;
    }
    // Must follow the loop, since only names already in m_configurations are accepted.
    SetConfiguration(settings->initial);
}

void InputSystem::BeginFrame() {
    devices.BeginFrame();
    for (auto& [configuration, actions] : m_configurations) {
        for (auto& [name, button] : actions.buttons)
            if (!button.binding.keys.empty()) Sample(button);
        for (auto& [name, axis] : actions.axes)
            if (!axis.binding.IsRemote()) Sample(axis);
    }
}

bool InputSystem::IsDeafTo(Name key) const {
    return textEntry && !key.Text().starts_with("Mouse ");
}

void InputSystem::Sample(Button& button) const {
    // Only a fresh press sets a button, so a key that is still down when typing ends presses nothing.
    const bool down = std::ranges::any_of(button.binding.keys, [&](Name key) {
        const ButtonState state = devices.Key(key);
        // Once the button is down, any of its keys holds it, so rolling from one bound key to
        // another without a gap gives no release.
        return (button.state.down ? state.down : state.Pressed()) && (button.binding.whileTyping || !IsDeafTo(key));
    });
    // The right side is built before the assignment, so button.state.down there is still last
    // frame's.
    button.state = {down, down != button.state.down};
}

void InputSystem::Sample(Axis& axis) const {
    const AxisBinding& binding = axis.binding;
    if (binding.mouse != AxisBinding::Mouse::None) {
        // Indexed by the enumerator's value, so the entries must keep the order of
        // AxisBinding::Mouse.
        const float movement[] = {0.0f, devices.MouseDelta().x, devices.MouseDelta().y, devices.MouseWheel()};
        axis.value = axis.raw = movement[static_cast<int>(binding.mouse)] * binding.scale;
        return;
    }

    const auto held = [&](const std::vector<Name>& keys) {
        return std::ranges::any_of(keys, [&](Name key) { return devices.Key(key).down && !IsDeafTo(key); });
    };
    axis.raw = static_cast<float>(held(binding.positive) - held(binding.negative));
    // On a reversal the value restarts from zero: at 0.6 with raw -1 it drops to 0, then moves
    // towards -1.
    if (axis.raw * axis.value < 0.0f) axis.value = 0.0f;
    const float rate = axis.raw == 0.0f ? binding.fall : binding.rise;
    axis.value = MoveTowards(axis.value, axis.raw, rate * Time::UnscaledDelta());
}

void InputSystem::SetConfiguration(Name configuration) {
    if (m_configurations.contains(configuration))
        m_current = configuration;
    else
        Log::Error("There is no input configuration \"{}\"", configuration);
}

template <class Action>
Action* InputSystem::Find(Name configuration, std::unordered_map<Name, Action> Actions::*actions, Name name,
                          const char* kind) {
    if (const auto found = m_configurations.find(configuration); found != m_configurations.end()) {
        auto& candidates = found->second.*actions;
        if (const auto action = candidates.find(name); action != candidates.end()) return &action->second;
    }
    // Keyed by the name alone, so a name already reported for one configuration stays silent for
    // the others.
    if (m_reported.insert(name).second)
        Log::Error("The input configuration \"{}\" has no {} \"{}\"", configuration, kind, name);
    return nullptr;
}

InputSystem::Button* InputSystem::FindButton(Name configuration, Name name) {
    return Find(configuration, &Actions::buttons, name, "button");
}

InputSystem::Axis* InputSystem::FindAxis(Name configuration, Name name) {
    return Find(configuration, &Actions::axes, name, "axis");
}

}
