#pragma once

#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Value.h"

namespace Engine {

/// One authored call: `call("Target", "Message", constant)`.
struct WiredCall {
    Ref<Object> target;  ///< A game object, whose components all get the message, or one component.
    Name message;
    Value constant;  ///< When this and the next are empty, the event's own first argument is passed.
    Ref<Object> constantObject;
};

using WiredCalls = std::vector<WiredCall>;

void RunWiredCalls(const WiredCalls& calls, const Value& argument);

/// An Event that can be an authored field: content wires calls to it, which run before the run-time listeners.
/// Clear() leaves the wired calls.
template <class... Args>
class WiredEvent : public Event<Args...> {
public:
    WiredCalls calls;

    void operator()(Args... args) const {
        const Event<Args...> listeners = *this;
        if (!calls.empty()) RunWiredCalls(calls, First(args...));
        listeners(args...);
    }

private:
    static Value First() { return {}; }
    static Value First(const auto& first, const auto&...) { return first; }
};

}
