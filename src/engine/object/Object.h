#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Object;
struct TypeInfo;
template <class T>
class Type;

/// Names one Object for good: once that is gone, the handle resolves to none, even when its slot is reused.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    Object* Resolve() const;
    bool operator==(const Handle&) const = default;
};

/// The base of all that can be referred to by a Ref, own an event subscription or be made from content:
/// game objects, components, assets, and plain classes that want the same.
class Object {
public:
    static void Describe(Type<Object>&) {}

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return m_handle; }
    /// False once destroyed. The memory lasts to the end of the frame, so a callback that destroys its own object runs
    /// on.
    bool IsAlive() const { return m_handle.IsAlive(); }
    /// Positive, and rising in order of construction.
    int InstanceId() const { return m_instanceId; }

    /// The description of the exact class. Not for constructors.
    const TypeInfo& GetType() const;
    /// The exact class's name, without its namespace.
    std::string_view ClassName() const;
    /// How the log names this object.
    virtual std::string ToString() const;

protected:
    /// Makes every reference to this object read as none.
    void Invalidate();

private:
    // The id comes last, so that a subclass may begin in the padding after it.
    Handle m_handle;
    mutable const TypeInfo* m_type = nullptr;
    int m_instanceId;
};

namespace Detail {

/// Indexed by Handle::index; slot 0 never matches a handle. The generations lie apart from the objects: checking a
/// reference reads only its generation, and a crowd checks thousands in every frame.
extern std::uint32_t* g_generations;
extern Object** g_objects;

}

inline bool Handle::IsAlive() const {
    return Detail::g_generations[index] == generation;
}

inline Object* Handle::Resolve() const {
    return IsAlive() ? Detail::g_objects[index] : nullptr;
}

/// Destroys a game object with its children, a single component or a run-time asset: at the end of the frame, or of the
/// frame in which `delay` scaled seconds have passed. None, and what is gone already, are fine.
void Destroy(Object* object, float delay = 0.0f);
inline void Destroy(Object& object, float delay = 0.0f) {
    Destroy(&object, delay);
}
/// The same before returning.
void DestroyNow(Object* object);

/// Logs the exception that is being handled.
void ReportException(const Object* context);

/// Runs a callback so that an exception in it is logged and ends only that call. False when it threw.
template <class Callback>
bool Guarded(const Object* context, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        ReportException(context);
        return false;
    }
}

}
