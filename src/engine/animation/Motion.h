#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Name.h"
#include "engine/math/Math.h"
#include "engine/object/Ref.h"

namespace Engine {

class AnimationClip;
class AnimatorParameters;
class Reader;

/// What a state plays: nothing, a clip, or a blend of further motions over one or two parameters.
struct Motion {
    static Motion FromContent(const Reader& reader);

    /// Calls the function for this motion and all inside it.
    void Visit(const std::function<void(Motion&)>& visit);

    Ref<AnimationClip> clip;
    /// For each of the clip's channels, its index in the controller.
    std::vector<std::uint16_t> channels;

    Name x;
    Name y;  ///< Empty for a blend over one parameter.
    /// Seconds by which the blend trails its parameters.
    float damping = 0.0f;
    std::vector<Motion> children;

    /// Where this motion lies in the blend that holds it.
    Vec2 at;
};

/// The clips that a motion comes down to at one moment. They play in step, at one normalised time.
class ClipMix {
public:
    struct Part {
        const Motion* motion = nullptr;
        float weight = 0.0f;
    };

    void Update(const Motion& motion, const AnimatorParameters& parameters, float deltaTime);

    /// The weights add up to 1, unless there are no parts.
    const Part* begin() const { return m_parts.data(); }
    const Part* end() const { return m_parts.data() + m_partCount; }
    /// None when there are no parts.
    const AnimationClip* Heaviest() const;
    /// Passes per second; 1 without clips.
    float Rate() const { return m_rate; }

private:
    struct DampedInput {
        Name name;
        float value = 0.0f;
        float damping = 0.0f;
    };

    float Input(Name name, float damping, const AnimatorParameters& parameters);
    void Add(const Motion& motion, float weight, const AnimatorParameters& parameters);

    // The counts and the rate first, beside the first parts: a state's every frame reads those, and seldom more.
    float m_rate = 1.0f;
    int m_partCount = 0;
    int m_inputCount = 0;
    std::array<Part, 12> m_parts;
    std::array<DampedInput, 4> m_inputs;
};

/// The share of the gap that something damped by `dampTime` closes in `deltaTime`.
inline float DampedShare(float dampTime, float deltaTime) {
    return dampTime > 0.0f ? 1.0f - std::exp(-deltaTime / dampTime) : 1.0f;
}

}
