/*
 * Reads authored keys, either nested or packed, and evaluates them at any time. Both forms go
 * through Add, which checks each key, and Evaluate relies on the strict order of times that Add
 * demands. Between two keys it blends either straight or along a curve whose slopes come from
 * SlopeAt.
 */
#include "engine/animation/KeyTrack.h"

#include <algorithm>

#include "engine/content/Reader.h"

namespace Engine {

KeyTrack KeyTrack::FromContent(const Reader& reader) {
    reader.Expect(reader.Raw().IsTable(), "a list of keys");
    KeyTrack track;
    std::span<const Data> items = reader.Raw().Items();
    if (items.empty() || !items[0].IsNumber()) {
        for (const Data& key : items) track.Add(key.Items(), reader);
        return track;
    }
    // In the packed form { 3, 0, 5, 6, 1, 7, 8 } the width is 3, which gives keys at 0 and 1
    // second with two values each.
    const std::size_t width = items[0].Int();
    for (items = items.subspan(1); !items.empty(); items = items.subspan(width)) {
        if (items.size() < width) reader.Fail("the last key is cut short");
        track.Add(items.first(width), reader);
    }
    return track;
}

void KeyTrack::Add(std::span<const Data> numbers, const Reader& where) {
    if (numbers.size() < 2 || numbers.size() > 5 || !std::ranges::all_of(numbers, &Data::IsNumber))
        where.Fail("a key is a time and one to four numbers");
    Key key{numbers[0].Float(), {}};
    for (std::size_t i = 1; i < numbers.size(); ++i) key.value[static_cast<int>(i) - 1] = numbers[i].Float();
    // Equal times are refused too, because Evaluate and SlopeAt divide by the span between
    // neighbouring keys.
    if (!IsEmpty() && key.time <= m_keys.back().time) where.Fail("the times of keys must rise");
    m_keys.push_back(key);
}

Vec4 KeyTrack::Evaluate(float time, Join join) const {
    if (m_keys.empty()) return {};
    // This finds the first key later than the time, so a time exactly on a key starts the span
    // there, with t at 0.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) return next->value;
    if (next == m_keys.end()) return m_keys.back().value;

    const std::size_t index = next - m_keys.begin() - 1;
    const Key& from = m_keys[index];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 change = next->value - from.value;
    if (join == Join::Straight) return from.value + change * t;

    // The bulge vanishes at both keys and only bends the path between them, so that it leaves and
    // arrives with the given slopes.
    const Vec4 bulge = SlopeAt(index, join) * (1.0f - t) - SlopeAt(index + 1, join) * t;
    return from.value + change * (t * t * (3.0f - 2.0f * t)) + bulge * (span * t * (1.0f - t));
}

Vec4 KeyTrack::SlopeAt(std::size_t index, Join join) const {
    const std::size_t last = m_keys.size() - 1;
    const bool isEnd = index == 0 || index == last;
    if (isEnd && join != Join::SmoothLoop) return {};

    // A loop treats its first and last key as one point: the span into it is the last one and the
    // span out of it is the first. Evaluate has already dealt with a single key, so there are at
    // least two here.
    const std::size_t before = isEnd ? last - 1 : index - 1;
    const std::size_t after = isEnd ? 0 : index;
    const float spanIn = m_keys[before + 1].time - m_keys[before].time;
    const float spanOut = m_keys[after + 1].time - m_keys[after].time;
    const Vec4 in = (m_keys[before + 1].value - m_keys[before].value) / spanIn;
    const Vec4 out = (m_keys[after + 1].value - m_keys[after].value) / spanOut;

    // A weighted harmonic mean never overshoots, and is flat at a peak.
    const float weightIn = 2.0f * spanOut + spanIn;
    const float weightOut = spanOut + 2.0f * spanIn;
    Vec4 slope;
    for (int i = 0; i < 4; ++i)
        if (in[i] * out[i] > 0.0f) slope[i] = (weightIn + weightOut) / (weightIn / in[i] + weightOut / out[i]);
    return slope;
}

}
