#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Name.h"

namespace Engine {

/// An animator's values by name. All kinds are kept as floats, and a name that was never written reads 0.
class AnimatorParameters {
public:
    bool Has(Name name) const { return Find(name) != nullptr; }
    float Get(Name name) const;
    void Set(Name name, float value);
    /// Gives the name a value unless it has been written.
    void SetDefault(Name name, float value);
    /// Forgets what was written before the current frame.
    void ForgetOld();

    void SetTrigger(Name name);
    bool IsTrigger(Name name) const;
    /// As Get, but a trigger that the layer has used reads 0.
    float GetForLayer(Name name, int layer) const;
    /// Does nothing unless the name is a trigger. The other layers still see it until ClearUsedTriggers.
    void UseTrigger(Name name, int layer);
    void ClearUsedTriggers();

private:
    struct Entry {
        Name name;
        float value = 0.0f;
        int writtenInFrame = -1;
        std::uint32_t usedByLayers = 0;
        bool isTrigger = false;
    };

    const Entry* Find(Name name) const;
    Entry& FindOrAdd(Name name);

    std::vector<Entry> m_entries;
    bool m_hasUsedTriggers = false;
};

}
