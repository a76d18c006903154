#pragma once

#include "engine/object/Ref.h"

namespace Engine {

/// A second base for a component of which one counts: `class Clock : public Component, public Singleton<Clock>`.
/// The instance reads as none once it is destroyed, so nothing needs clearing.
template <class T>
class Singleton {
public:
    static T* Instance() { return s_instance; }
    static bool Exists() { return Instance() != nullptr; }

protected:
    /// The instance, for code that cannot do without; throws when there is none.
    static T& Required() { return *s_instance; }

    /// For the creation step. Makes this the instance, or, when there is one, destroys this component and gives false.
    bool ClaimInstance() {
        T* self = static_cast<T*>(this);
        if (Exists() && !IsInstance()) {
            DestroyNow(self);
            return false;
        }
        s_instance = self;
        return true;
    }
    bool IsInstance() const { return Instance() == static_cast<const T*>(this); }

private:
    static inline Ref<T> s_instance;
};

}
