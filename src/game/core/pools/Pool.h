#pragma once

#include "game/Common.h"

#include <algorithm>
#include <stdexcept>

namespace Velmorian {

/// A second base of the component `T` whose objects a Pool recycles.
template <class T>
class IPoolable {
public:
    /// Raise it to go back to the pool.
    Event<T&> Expired;

    virtual void OnPooledInstanceCreated() = 0;
    /// On every hand-out, the first included.
    virtual void OnPooledInstanceRestored() = 0;
    virtual void OnPooledInstanceFreed() = 0;

protected:
    ~IPoolable() = default;
};

/// Recycles copies of a template, oldest first, and grows without limit. Misuse throws a std::logic_error.
/// Instances that are destroyed from outside, as by a scene change, simply drop out.
template <class T>
class Pool final : public Object {
public:
    explicit Pool(const GameObject* objectTemplate) : m_template(objectTemplate) {
        if (!objectTemplate) throw std::invalid_argument("template");
        if (!objectTemplate->GetComponent<T>())
            throw std::invalid_argument(
                fmt::format("Particle effect prefab does not have a {0} component.", TypeOf<T>().name));
    }

    int ActiveObjectCount() const { return int(std::ranges::count_if(m_activeObjects, &Pool::Lives)); }
    bool AnyActiveObjects() const { return std::ranges::any_of(m_activeObjects, &Pool::Lives); }

    T& GetObject() {
        RequireUsable();
        std::erase_if(m_activeObjects, std::not_fn(&Pool::Lives));
        std::erase_if(m_inactiveObjects, std::not_fn(&Pool::Lives));
        T& instance = m_inactiveObjects.empty() ? CreateInstance() : TakeOldest();
        m_activeObjects.emplace_back(instance);
        Hooks(instance).OnPooledInstanceRestored();
        return instance;
    }

    /// Takes every instance back in the order they were handed out, without raising Expired.
    void FreeAllObjects() {
        RequireUsable();
        ForEachActiveObject([this](T& instance) { Free(instance); });
    }

    /// The action may let instances expire.
    template <class Action>
    void ForEachActiveObject(Action action) {
        for (const Ref<T>& instance : std::vector(m_activeObjects))
            if (instance && Find(*instance) != m_activeObjects.end()) action(*instance);
    }

    /// Destroys every instance, handed out or not. The pool is of no use afterwards.
    void Dispose() {
        m_isDisposed = true;
        for (auto* list : {&m_inactiveObjects, &m_activeObjects}) {
            for (const Ref<T>& instance : std::exchange(*list, {})) {
                if (!instance) continue;
                Hooks(*instance).Expired.RemoveAll(this);
                Destroy(instance->Owner());
            }
        }
    }

private:
    static bool Lives(const Ref<T>& instance) { return instance.Get() != nullptr; }
    static IPoolable<T>& Hooks(T& instance) { return instance; }

    void RequireUsable() const {
        if (m_isDisposed) throw std::logic_error("Pool is disposed");
    }

    auto Find(const T& instance) { return std::ranges::find(m_activeObjects, &instance, &Ref<T>::Get); }

    T& CreateInstance() {
        T& instance = *Instantiate(*m_template).template GetComponent<T>();
        Hooks(instance).OnPooledInstanceCreated();
        Hooks(instance).Expired.Add(this, &Pool::Free);
        return instance;
    }

    T& TakeOldest() {
        T& instance = *m_inactiveObjects.front();
        m_inactiveObjects.erase(m_inactiveObjects.begin());
        return instance;
    }

    void Free(T& instance) {
        // An instance that expires twice must not be queued twice, or two users would share it.
        const auto active = Find(instance);
        if (active == m_activeObjects.end()) return;
        m_activeObjects.erase(active);
        Hooks(instance).OnPooledInstanceFreed();
        m_inactiveObjects.emplace_back(instance);
    }

    Ref<const GameObject> m_template;
    std::vector<Ref<T>> m_inactiveObjects;
    std::vector<Ref<T>> m_activeObjects;
    bool m_isDisposed = false;
};

}
