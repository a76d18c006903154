#pragma once

#include <vector>

#include "engine/content/Assets.h"

namespace Engine {

/// One source in a recipe: a wave through a filter under an envelope. Curves run over its length, 0..1.
struct SoundLayer {
    enum class Wave { Sine, Triangle, Saw, Noise, Pluck };
    enum class Filter { None, LowPass, BandPass, HighPass };

    static void Describe(Type<SoundLayer>& type);

    Wave wave = Wave::Sine;
    float at = 0.0f;  ///< Seconds into the clip.
    float length = 0.2f;
    float gain = 1.0f;
    Curve pitch;  ///< Hertz; a plucked string keeps its first.
    Filter filter = Filter::None;
    Curve cutoff;  ///< Hertz.
    float resonance = 0.7f;
    float attack = 0.005f;  ///< Seconds to full strength,
    float decay = 2.0f;     ///< from which it dies away by this power; 0 holds it to the end.
    float flutter = 0.0f;   ///< The depth, 0..1, of a tremble in strength,
    float flutterRate = 8.0f;
};

/// A mono sound, synthesised from layers and brought to a set peak, so that it cannot clip.
class AudioClip final : public Asset {
public:
    static constexpr int SAMPLE_RATE = 22050;

    static void Describe(Type<AudioClip>& type);

    /// Seconds.
    float Length() const { return m_length; }
    /// Takes time for a long clip; the caller keeps the result.
    std::vector<float> Synthesize() const;

private:
    void OnLoaded() override;

    std::vector<SoundLayer> m_layers;
    float m_length = 0.0f;  ///< When authored, what sounds past the end wraps round, for a seamless loop.
    float m_peak = 0.8f;
    float m_echo = 0.0f;  ///< How much comes back after each delay, 0..1.
    float m_echoDelay = 0.12f;
};

}
