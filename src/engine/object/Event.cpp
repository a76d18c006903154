/*
 * Keeps an event's listeners in a shared list and calls them over a snapshot, and carries out
 * calls wired up as data. Changes go through Edit(), which copies the list while a raise still
 * holds it. Each listener carries its owner's handle, so a destroyed owner silences it without
 * unsubscribing.
 */
#include "engine/object/Event.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/WiredEvent.h"

namespace Engine {

namespace Detail {

struct EventBase::Listener {
    Handle owner;
    MemberBytes method;
    Call call;

    // An empty handle marks a listener without an owner, which stays current; a handle whose
    // object is gone does not.
    bool IsCurrent() const { return owner == Handle() || owner.IsAlive(); }
};

EventBase::Listeners& EventBase::Edit() {
    if (!m_listeners)
        m_listeners = std::make_shared<Listeners>();
    else if (m_listeners.use_count() > 1)
        m_listeners = std::make_shared<Listeners>(*m_listeners);
    std::erase_if(*m_listeners, [](const Listener& listener) { return !listener.IsCurrent(); });
    return *m_listeners;
}

void EventBase::AddListener(const Object* owner, MemberBytes method, Call call) {
    Edit().push_back({owner ? owner->GetHandle() : Handle(), method, std::move(call)});
}

void EventBase::RemoveListener(const Object* owner, MemberBytes method) {
    // Listeners without an owner can't be removed here, only by Clear().
    if (!m_listeners || !owner) return;
    Listeners& listeners = Edit();
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& listener) {
        return listener.owner == owner->GetHandle() && listener.method == method;
    });
    // The search ran backwards, so the latest of several equal subscriptions goes. With three
    // listeners and a match on the last, base() is the end and the step makes it index 2.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

void EventBase::RemoveAll(const Object* owner) {
    if (m_listeners && owner)
        std::erase_if(Edit(), [&](const Listener& listener) { return listener.owner == owner->GetHandle(); });
}

bool EventBase::HasListeners() const {
    return m_listeners && std::ranges::any_of(*m_listeners, &Listener::IsCurrent);
}

void EventBase::Raise(void* const* arguments) const {
    const std::shared_ptr<const Listeners> snapshot = m_listeners;
    if (!snapshot) return;
    // A listener removed during the raise is still called, one added waits for the next raise, and
    // one whose owner has died meanwhile is skipped.
    for (const Listener& listener : *snapshot)
        if (listener.IsCurrent()) listener.call(arguments);
}

}

void RunWiredCalls(const WiredCalls& calls, const Value& argument) {
    for (const WiredCall& call : calls) {
        const Value object = call.constantObject;
        // A constant object wins over a plain constant, and the event's own argument serves only
        // when both are empty.
        const Value& value = call.constantObject ? object : call.constant.IsEmpty() ? argument : call.constant;
        if (auto* component = dynamic_cast<Component*>(call.target.Get())) {
            component->Receive(call.message, value);
        } else if (auto* target = dynamic_cast<GameObject*>(call.target.Get())) {
            // Done directly, since SendMessage would offer the name to the components and leave
            // the object's own switch alone.
            if (call.message == "SetActive")
                target->SetActive(value.As<bool>());
            else
                target->SendMessage(call.message, value);
        }
    }
}

}
