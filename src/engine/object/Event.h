#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/object/Object.h"

namespace Engine {

namespace Detail {

/// A pointer to a member with its type forgotten, to be compared or taken back.
struct MemberBytes {
    std::array<std::byte, 2 * sizeof(void*)> bytes{};

    template <class Member>
    static MemberBytes Of(Member member) {
        static_assert(sizeof(Member) <= sizeof(bytes));
        MemberBytes result;
        std::memcpy(result.bytes.data(), &member, sizeof(Member));
        return result;
    }
    template <class Member>
    Member As() const {
        Member member;
        std::memcpy(&member, bytes.data(), sizeof(Member));
        return member;
    }
    bool operator==(const MemberBytes&) const = default;
};

/// All of Event that does not depend on its arguments, which travel as an array of addresses.
class EventBase {
public:
    /// Ends every subscription of the owner.
    void RemoveAll(const Object* owner);
    void Clear() { m_listeners.reset(); }
    bool HasListeners() const;

protected:
    using Call = std::function<void(void* const* arguments)>;

    void AddListener(const Object* owner, MemberBytes method, Call call);
    void RemoveListener(const Object* owner, MemberBytes method);
    void Raise(void* const* arguments) const;

private:
    struct Listener;
    using Listeners = std::vector<Listener>;

    Listeners& Edit();

    /// Copied on write, so that a raise takes its snapshot without allocating.
    std::shared_ptr<Listeners> m_listeners;
};

}

/// Calls its listeners at once, in subscription order, over a snapshot: a listener may unsubscribe, subscribe or
/// destroy the sender. A subscription ends with its owner. A listener takes all of the arguments or none.
template <class... Args>
class Event : public Detail::EventBase {
public:
    /// Subscribes a method of the owner, or any callable. A callable with no owner stays until Clear().
    template <class Owner, class Listener>
    void Add(Owner owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            auto* self = &*owner;
            AddListener(self, Detail::MemberBytes::Of(listener),
                        [self, listener](void* const* arguments) { Deliver(arguments, listener, self); });
        } else {
            AddListener(owner, {}, [listener](void* const* arguments) mutable { Deliver(arguments, listener); });
        }
    }

    /// Ends one subscription of that method, if there is any.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveListener(owner, Detail::MemberBytes::Of(method));
    }

    void operator()(Args... args) const {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
        Raise(arguments);
    }

private:
    template <class Listener, class... Self>
    static void Deliver([[maybe_unused]] void* const* arguments, Listener& listener, Self... self) {
        if constexpr (std::is_invocable_v<Listener&, Self..., Args&...>) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                std::invoke(listener, self..., *static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
            }
            (std::index_sequence_for<Args...>());
        } else {
            std::invoke(listener, self...);
        }
    }
};

}
