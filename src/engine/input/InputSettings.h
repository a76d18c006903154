#pragma once

#include "engine/content/Assets.h"

namespace Engine {

/// Without keys, a remote button.
struct ButtonBinding {
    static void Describe(Type<ButtonBinding>& type);

    std::vector<Name> keys;
    bool whileTyping = false;
};

/// Fed by keys or by the mouse; with neither, a remote axis.
struct AxisBinding {
    enum class Mouse { None, X, Y, Wheel };

    static void Describe(Type<AxisBinding>& type);
    bool IsRemote() const { return mouse == Mouse::None && negative.empty() && positive.empty(); }

    std::vector<Name> negative;
    std::vector<Name> positive;
    float rise = 8.0f;  ///< Units a second toward a held key.
    float fall = 8.0f;  ///< And back to rest.
    Mouse mouse = Mouse::None;
    float scale = 1.0f;  ///< Per pixel or notch.
};

struct InputConfiguration {
    static void Describe(Type<InputConfiguration>& type);

    std::map<Name, ButtonBinding> buttons;
    std::map<Name, AxisBinding> axes;
};

/// The asset "data/input".
class InputSettings final : public Asset {
public:
    static void Describe(Type<InputSettings>& type);

    std::map<Name, InputConfiguration> configurations;
    Name initial;
};

}
