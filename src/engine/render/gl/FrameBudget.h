#pragma once

#include <algorithm>
#include <chrono>
#include <utility>

namespace Engine {

/// The time that one picture may spend making GPU copies that can wait: a streamed tile's ground, scenery and shadows
/// are made over several pictures, so that none of them costs a frame much more than the others. Each picture makes
/// one step at least, so that the work always moves on.
class FrameBudget {
public:
    using Clock = std::chrono::steady_clock;

    /// As much as each picture may spend, and the least that each kind of work gets of it.
    static constexpr std::chrono::microseconds PER_PICTURE{3000};
    static constexpr std::chrono::microseconds SHARE{600};

    explicit FrameBudget(std::chrono::microseconds allowance = PER_PICTURE) : m_end(Clock::now() + allowance) {}
    /// Allows everything: for what must be there in this very picture.
    static FrameBudget Unlimited() { return FrameBudget(Clock::time_point::max()); }

    /// What is left, but at least the minimum from now, with a first step of its own: so that one kind of work cannot
    /// keep another waiting for good.
    FrameBudget Share(std::chrono::microseconds minimum) const {
        return FrameBudget(std::max(m_end, Clock::now() + minimum));
    }

    /// Whether another step may be made. The first ask is always granted.
    bool Allows() { return !std::exchange(m_hasStepped, true) || Clock::now() < m_end; }

private:
    explicit FrameBudget(Clock::time_point end) : m_end(end) {}

    Clock::time_point m_end;
    bool m_hasStepped = false;
};

}
