#pragma once

#include "game/Common.h"

#include <unordered_map>

namespace Velmorian {

/// Sends a message to every object that has registered for its name. The first registration of a scene creates it.
class NotificationCenter final : public Component, public Singleton<NotificationCenter> {
public:
    /// Registering twice delivers once. A destroyed observer is forgotten.
    static void AddObserver(GameObject& observer, Name message);
    static void AddObserver(GameObject& observer, std::span<const Name> messages);
    static void RemoveObserver(const GameObject& observer, Name message);
    static void RemoveObserver(const GameObject& observer, std::span<const Name> messages);

    /// Reaches, in order of registration, those who are registered when it begins. Handlers may register and leave.
    static void Dispatch(Name message, const Value& argument = {}, Receiver receiver = Receiver::Optional);

private:
    void OnCreate() override { ClaimInstance(); }

    std::unordered_map<Name, std::vector<Ref<GameObject>>> m_observers;
};

/// Keeps its object registered with the NotificationCenter.
class Observer final : public Component {
public:
    static void Describe(Type<Observer>& type);

    /// Call it before the creation step.
    void Init(std::vector<Name> messages) { m_messages = std::move(messages); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<Name> m_messages;
};

}
