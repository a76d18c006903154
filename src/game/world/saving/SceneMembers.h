#pragma once

#include "engine/object/Scenes.h"
#include "game/world/saving/RuntimeDataCollector.h"

namespace Velmorian {

/// The components of a class in the scene of `member`, switched off or not, in hierarchy order. Those inside a
/// run-time object are left out, as they belong to its own collector.
template <class T>
std::vector<T*> SceneMembers(const GameObject& member) {
    std::vector<T*> members;
    for (const GameObject* root : member.GetScene()->Roots())
        for (T* component : root->GetComponentsInChildren<T>(Inactive::Include))
            if (!component->template GetComponentInParent<RuntimeDataCollector>()) members.push_back(component);
    return members;
}

}
