/*
 * Synthesises clips from their layers. For each layer, Mix runs an oscillator through a filter,
 * scales it by an envelope and adds it to one shared buffer; echoes follow, then a scaling to the
 * set peak. The buffer is treated as a ring, so sound that runs past its end comes back at the
 * start. OnLoaded has to settle the length first, since Synthesize sizes the buffer by it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace Engine {

namespace {

constexpr float RATE = AudioClip::SAMPLE_RATE;
/// Curves and envelopes are worked out once for so many samples.
constexpr int BLOCK = 16;
constexpr int ECHOES = 4;

class Oscillator {
public:
    Oscillator(const SoundLayer& layer, int seed) : m_wave(layer.wave), m_noise(seed) {
        if (m_wave == SoundLayer::Wave::Pluck) Pluck(layer.pitch.Evaluate(0.0f, 220.0f));
    }

    // The phase runs from 0 to 1 in each period: at 441 Hz it grows by 0.02 a sample, so a period
    // takes 50 samples. The triangle is 1 at phase 0 and -1 at 0.5. A plucked string ignores the
    // pitch given here.
    float Next(float hertz) {
        m_phase += hertz / RATE;
        m_phase -= std::floor(m_phase);
        switch (m_wave) {
        case SoundLayer::Wave::Sine: return std::sin(m_phase * 2.0f * PI);
        case SoundLayer::Wave::Triangle: return std::abs(m_phase * 4.0f - 2.0f) - 1.0f;
        case SoundLayer::Wave::Saw: return m_phase * 2.0f - 1.0f;
        case SoundLayer::Wave::Noise: return m_noise.Range(-1.0f, 1.0f);
        case SoundLayer::Wave::Pluck: return NextOfString();
        }
        return 0.0f;
    }

private:
    /// A string is a loop of noise, one period long, that is smoothed a little each time round.
    void Pluck(float hertz) {
        const float period = RATE / Clamp(hertz, 20.0f, RATE / 4.0f);
        // A period is seldom a whole number of samples, so the loop is rounded up and the excess
        // is made good on reading. At 220 Hz the period is about 100.23, the loop 101 and the lead
        // 0.77.
        m_string.resize(static_cast<std::size_t>(std::ceil(period)));
        m_stringLead = static_cast<float>(m_string.size()) - period;

        float soft = 0.0f;
        float sum = 0.0f;
        for (float& sample : m_string) sum += sample = soft = Lerp(soft, m_noise.Range(-2.0f, 2.0f), 0.3f);
        // Takes out the mean. The weights in NextOfString add up to 1, so a constant offset would
        // shrink only by the factor 0.998 a round.
        for (float& sample : m_string) sample -= sum / static_cast<float>(m_string.size());
    }

    float NextOfString() {
        const std::size_t next = (m_cursor + 1) % m_string.size();
        // Reading between two samples keeps the string in tune; the even weights round it add no delay of their own.
        const float now = Lerp(m_string[m_cursor], m_string[next], m_stringLead);
        const float ahead = Lerp(m_string[next], m_string[(next + 1) % m_string.size()], m_stringLead);
        // The blend with both neighbours dulls high tones round by round. The factor 0.998 makes
        // the rest die away too: after 100 rounds it leaves about 0.82.
        m_string[m_cursor] = 0.998f * (0.7f * now + 0.15f * (ahead + m_behind));
        m_cursor = next;
        return m_behind = now;
    }

    SoundLayer::Wave m_wave;
    RandomStream m_noise;
    float m_phase = 0.0f;
    std::vector<float> m_string;
    std::size_t m_cursor = 0;
    float m_stringLead = 0.0f;
    float m_behind = 0.0f;
};

/// A two-pole filter that stays stable while its cutoff sweeps.
class SweepFilter {
public:
    void Tune(float hertz, float resonance) {
        // The cutoff is kept under half the sample rate, where the tangent runs off to infinity.
        m_slope = std::tan(PI * Clamp(hertz, 20.0f, RATE * 0.45f) / RATE);
        m_damping = 1.0f / std::max(resonance, 0.1f);
    }

    float Next(float input, SoundLayer::Filter kind) {
        if (kind == SoundLayer::Filter::None) return input;
        // Solves for the high part from the state the last sample left; band and low follow from
        // it. Tune changes the coefficients and leaves that state alone, so a sweep does not
        // restart the filter.
        const float high = (input - (m_damping + m_slope) * m_band - m_low) / (1.0f + m_slope * (m_damping + m_slope));
        const float band = m_slope * high + m_band;
        const float low = m_slope * band + m_low;
        m_band = band + m_slope * high;
        m_low = low + m_slope * band;
        return kind == SoundLayer::Filter::LowPass ? low : kind == SoundLayer::Filter::BandPass ? band : high;
    }

private:
    float m_slope = 0.0f;
    float m_damping = 1.0f;
    float m_band = 0.0f;
    float m_low = 0.0f;
};

float StrengthAt(const SoundLayer& layer, float time) {
    constexpr float RELEASE = 0.01f;
    const float rise = Clamp01(time / std::max(layer.attack, 1e-3f));
    // With decay 2, a quarter of the strength is left halfway between attack and end. With decay 0
    // the power is 1 throughout.
    const float fall = std::pow(1.0f - InverseLerp(layer.attack, layer.length, time), layer.decay);
    const float tremble = 1.0f - layer.flutter * (0.5f - 0.5f * std::cos(time * layer.flutterRate * 2.0f * PI));
    // The last 10 ms ramp down to 0, so that a layer held to its end does not break off with a
    // click.
    return layer.gain * rise * fall * tremble * Clamp01((layer.length - time) / RELEASE);
}

void Mix(const SoundLayer& layer, int seed, std::vector<float>& samples) {
    Oscillator oscillator(layer, seed);
    SweepFilter filter;
    std::size_t cursor = static_cast<std::size_t>(std::max(layer.at, 0.0f) * RATE) % samples.size();

    // Pitch and cutoff hold still for a block, about 0.7 ms, while the strength is blended from
    // edge to edge to avoid steps. The last block may run past the layer's length.
    for (int done = 0; static_cast<float>(done) < layer.length * RATE; done += BLOCK) {
        const float time = static_cast<float>(done) / RATE;
        const float hertz = layer.pitch.Evaluate(time / layer.length, 440.0f);
        const float from = StrengthAt(layer, time);
        const float to = StrengthAt(layer, time + BLOCK / RATE);
        filter.Tune(layer.cutoff.Evaluate(time / layer.length, 1000.0f), layer.resonance);

        for (int i = 0; i < BLOCK; ++i) {
            const float strength = Lerp(from, to, static_cast<float>(i) / BLOCK);
            samples[cursor] += filter.Next(oscillator.Next(hertz), layer.filter) * strength;
            // In a clip of 1 s, a layer at 0.9 that lasts 0.3 s puts its last 0.2 s at the start.
            if (++cursor == samples.size()) cursor = 0;
        }
    }
}

void AddEchoes(std::vector<float>& samples, float share, float delay) {
    // The echoes are made from a copy, or each would repeat the ones before it. A share of 0.5
    // gives gains of 0.5, 0.25, 0.125 and 0.0625.
    const std::vector<float> dry = samples;
    for (int echo = 1; echo <= ECHOES; ++echo) {
        const float gain = std::pow(share, static_cast<float>(echo));
        const auto offset = static_cast<std::size_t>(delay * RATE) * echo;
        for (std::size_t i = 0; i < dry.size(); ++i) samples[(i + offset) % dry.size()] += dry[i] * gain;
    }
}

}

void SoundLayer::Describe(Type<SoundLayer>& type) {
    type.Field("wave", &SoundLayer::wave);
    type.Field("at", &SoundLayer::at);
    type.Field("length", &SoundLayer::length);
    type.Field("gain", &SoundLayer::gain);
    type.Field("pitch", &SoundLayer::pitch);
    type.Field("filter", &SoundLayer::filter);
    type.Field("cutoff", &SoundLayer::cutoff);
    type.Field("resonance", &SoundLayer::resonance);
    type.Field("attack", &SoundLayer::attack);
    type.Field("decay", &SoundLayer::decay);
    type.Field("flutter", &SoundLayer::flutter);
    type.Field("flutterRate", &SoundLayer::flutterRate);
}

void AudioClip::Describe(Type<AudioClip>& type) {
    type.Items(&AudioClip::m_layers);
    type.Field("length", &AudioClip::m_length);
    type.Field("peak", &AudioClip::m_peak);
    type.Field("echo", &AudioClip::m_echo);
    type.Field("echoDelay", &AudioClip::m_echoDelay);
}

void AudioClip::OnLoaded() {
    if (m_layers.empty()) throw std::invalid_argument("a clip needs at least one layer");
    if (m_length > 0.0f) return;
    for (const SoundLayer& layer : m_layers) m_length = std::max(m_length, layer.at + layer.length);
    // Leaves room for the last block and the echoes, so that the tail does not wrap round. A
    // single layer at 0.1 lasting 0.2 s, with echoes 0.12 s apart, gives about 0.78 s.
    m_length += BLOCK / RATE + (m_echo > 0.0f ? ECHOES * m_echoDelay : 0.0f);
}

std::vector<float> AudioClip::Synthesize() const {
    // The extra sample keeps the buffer from being empty, as Mix takes a remainder by its size.
    std::vector<float> samples(static_cast<std::size_t>(m_length * RATE) + 1);
    for (int seed = 0; const SoundLayer& layer : m_layers) Mix(layer, ++seed, samples);
    if (m_echo > 0.0f) AddEchoes(samples, m_echo, m_echoDelay);

    // Starts above 0, so that a silent clip causes no division by 0. With a peak of 0.8 and a
    // loudest sample of 1.6 the samples are halved, so a layer's gain counts only relative to the
    // other layers.
    float loudest = 1e-6f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= Clamp01(m_peak) / loudest;
    return samples;
}

}
