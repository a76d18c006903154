/*
 * Backs the shared random functions with one generator and a stack of scripted results. Range and
 * Value use up the stack first and leave the generator unmoved meanwhile, while the circle and
 * sphere functions always draw from the generator. Seed resets both.
 */
#include "engine/math/Random.h"

#include <iterator>
#include <vector>

namespace Engine {

namespace {

RandomStream g_stream;
/// The next result is last.
std::vector<double> g_scripted;

template <class T>
T TakeScripted() {
    const double result = g_scripted.back();
    g_scripted.pop_back();
    return static_cast<T>(result);
}

template <class Vector>
Vector InsideUnitBall(RandomStream& stream) {
    Vector point;
    do {
        // Points outside the ball are redrawn, which keeps the spread even but makes the number of
        // draws vary.
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = stream.Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1.0f);
    return point;
}

}

RandomStream::RandomStream(std::uint64_t seed) : m_state(seed) {}

std::uint32_t RandomStream::Next() {
    // A counter run through a 64-bit mixer: any seed is a good one, and neighbouring seeds are unrelated.
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>(bits >> 32);
}

int RandomStream::Range(int min, int max) {
    // Drawn before the range is checked, so an empty range advances the stream too.
    const std::uint64_t draw = Next();
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the draw by its share of 2^32: a draw of 2^31 with span 6 gives min + 3.
    return static_cast<int>(min + static_cast<std::int64_t>(draw * span >> 32));
}

float RandomStream::Value() {
    // Keeps 24 bits, which a float holds exactly; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

Vec2 RandomStream::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 RandomStream::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

void Random::Seed(std::uint64_t seed) {
    g_stream = RandomStream(seed);
    g_scripted.clear();
}

void Random::Script(std::initializer_list<double> results) {
    // Reversed, so that popping from the back returns the results in the order given.
    g_scripted.assign(std::rbegin(results), std::rend(results));
}

int Random::ScriptedDrawsLeft() {
    return static_cast<int>(g_scripted.size());
}

int Random::Range(int min, int max) {
    return g_scripted.empty() ? g_stream.Range(min, max) : TakeScripted<int>();
}

float Random::Range(float min, float max) {
    return g_scripted.empty() ? g_stream.Range(min, max) : TakeScripted<float>();
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

Vec2 Random::InsideUnitCircle() {
    return g_stream.InsideUnitCircle();
}

Vec3 Random::InsideUnitSphere() {
    return g_stream.InsideUnitSphere();
}

std::uint64_t Random::State() {
    return g_stream.State();
}

}
