/*
 * Keeps a list of observers for each message name and forwards a dispatched message to them
 * through SendMessage. Only adding an observer creates the center; removing and dispatching do
 * nothing without one. Observer ties a registration to the life of its object.
 */
#include "game/core/messages/NotificationCenter.h"

#include <algorithm>

namespace Velmorian {

void NotificationCenter::AddObserver(GameObject& observer, Name message) {
    if (!Exists()) GameObject::Create("NotificationCenter").AddComponent<NotificationCenter>();
    std::vector<Ref<GameObject>>& observers = Required().m_observers[message];
    // Compares addresses, so a second registration keeps the observer's first place in the order.
    if (std::ranges::find(observers, &observer, &Ref<GameObject>::Get) == observers.end())
        observers.emplace_back(observer);
}

void NotificationCenter::AddObserver(GameObject& observer, std::span<const Name> messages) {
    for (const Name message : messages) AddObserver(observer, message);
}

void NotificationCenter::RemoveObserver(const GameObject& observer, Name message) {
    if (!Exists()) return;
    // Also sweeps out entries whose object has been destroyed.
    std::erase_if(Required().m_observers[message],
                  [&](const GameObject* entry) { return !entry || entry == &observer; });
}

void NotificationCenter::RemoveObserver(const GameObject& observer, std::span<const Name> messages) {
    for (const Name message : messages) RemoveObserver(observer, message);
}

void NotificationCenter::Dispatch(Name message, const Value& argument, Receiver receiver) {
    if (!Exists()) return;
    // Loops over a copy, because a handler that registers or leaves would change the list under
    // the loop. The null test skips observers destroyed by an earlier handler.
    for (const Ref<GameObject>& observer : std::vector(Required().m_observers[message]))
        if (observer) observer->SendMessage(message, argument, receiver);
}

void Observer::Describe(Type<Observer>& type) {
    type.Field("messages", &Observer::m_messages);
}

void Observer::OnCreate() {
    NotificationCenter::AddObserver(Owner(), m_messages);
}

void Observer::OnDestroy() {
    NotificationCenter::RemoveObserver(Owner(), m_messages);
}

}
