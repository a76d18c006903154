#pragma once

#include "engine/content/Fields.h"
#include "engine/object/TypeInfo.h"

namespace Engine {

/// What a class's `static void Describe(Type<T>& type)` fills in: its authored fields and the messages it answers.
/// Loading content, copying templates, wiring events and sending messages all work from it.
/// T is an Object, or a plain record that is a field of one. A subclass that adds nothing needs no Describe.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : m_info(info) {}

    /// Takes over what a base class describes. Call it first; Component and Asset are implied.
    template <class B>
    void Base() {
        static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<Object, B>,
                      "a record lists inherited fields itself");
        const TypeInfo& base = TypeOf<B>();
        m_info.fields = base.fields;
        m_info.messageBits = base.messageBits;
        m_info.messages = base.messages;
        m_info.creationOrder = base.creationOrder;
        m_info.updateOrder = base.updateOrder;
    }

    /// Fields.h lists the types that a field can have.
    template <class M, class C>
    void Field(Name name, M C::*member) {
        m_info.fields.push_back(
            {name, Detail::MemberBytes::Of(member), &Locate<M C::*>, &Detail::ReadErased<M>, &Detail::CopyErased<M>});
    }
    /// The list field that takes the unnamed entries of the table, as in `Sequence { a, b, c }`.
    template <class M, class C>
    void Items(M C::*member) {
        Field({}, member);
    }

    /// The handler takes the argument (see Value::As) or drops it. If it gives a Routine, that is started.
    /// Described again in a subclass, a message has the later handler.
    template <class R, class C, class... Parameter>
    void Message(Name name, R (C::*handler)(Parameter...)) {
        AddMessage<decltype(handler), R, Parameter...>(name, handler);
    }
    template <class R, class C, class... Parameter>
    void Message(Name name, R (C::*handler)(Parameter...) const) {
        AddMessage<decltype(handler), R, Parameter...>(name, handler);
    }

    /// Within a scene or copy, lower numbers take their creation step first. The default is 0.
    void CreationOrder(int order) { m_info.creationOrder = order; }
    /// Within each of the update phases, lower numbers run first. The default is 0.
    void UpdateOrder(int order) { m_info.updateOrder = order; }

private:
    template <class Member>
    static void* Locate(void* self, Detail::MemberBytes member) {
        if constexpr (std::is_base_of_v<Object, T>)
            return &(static_cast<T*>(static_cast<Object*>(self))->*member.As<Member>());
        else
            return &(static_cast<T*>(self)->*member.As<Member>());
    }

    template <class Method, class R, class... Parameter>
    static Routine Call(Object& self, Detail::MemberBytes method, [[maybe_unused]] const Value& argument) {
        if constexpr (std::is_same_v<R, Routine>) {
            return (static_cast<T&>(self).*method.As<Method>())(argument.As<Parameter>()...);
        } else {
            static_cast<void>((static_cast<T&>(self).*method.As<Method>())(argument.As<Parameter>()...));
            return {};
        }
    }

    template <class Method, class R, class... Parameter>
    void AddMessage(Name name, Method handler) {
        static_assert(sizeof...(Parameter) <= 1, "a message carries at most one argument");
        m_info.messageBits |= TypeInfo::MessageBit(name);
        m_info.messages.insert(m_info.messages.begin(), {name, Detail::MemberBytes::Of(handler),
                                                         &Call<Method, R, Parameter...>, std::is_same_v<R, Routine>});
    }

    TypeInfo& m_info;
};

namespace Detail {

template <class T, class Describer>
void RunDescribe(Type<T>& type, void (*describe)(Type<Describer>&)) {
    if constexpr (!std::is_same_v<T, Describer>) {
        type.template Base<Describer>();
    } else {
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) type.template Base<Component>();
        describe(type);
    }
}

template <class T>
const TypeInfo& BuildType() {
    TypeInfo& info = TypeEntry(typeid(T));
    Type<T> type(info);
    RunDescribe(type, &T::Describe);
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Object>(new T()); };
    return info;
}

}

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = Detail::BuildType<T>();
    return info;
}

/// Makes classes known to content by their names. Registering again is harmless.
template <class... Classes>
void RegisterClasses() {
    (Detail::PublishType(TypeOf<Classes>()), ...);
}

}
