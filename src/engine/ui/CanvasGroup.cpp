/*
 * Applies a group's settings along two paths: Modify merges opacity and hit-taking into the
 * context it is given, while AllowsInteraction walks up the parents anew on each call.
 */
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::m_alpha);
    type.Field("interactable", &CanvasGroup::m_interactable);
    type.Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts);
    type.Field("ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
    type.Message("SetAlpha", &CanvasGroup::SetAlpha);
    type.Message("SetInteractable", &CanvasGroup::SetInteractable);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* level = &object; level; level = level->Parent()) {
        const CanvasGroup* group = level->GetComponent<CanvasGroup>();
        // A disabled group is passed over entirely, including its wish to ignore its parents.
        if (!group || !group->IsEnabled()) continue;
        // Tested before the break, so a group that ignores its parents can still lock what is
        // below it.
        if (!group->m_interactable) return false;
        if (group->m_ignoreParentGroups) break;
    }
    return true;
}

bool CanvasGroup::Animate(Name property, const Vec4& value) {
    if (property != "alpha") return false;
    SetAlpha(value.x);
    return true;
}

void CanvasGroup::Modify(UIContext& context) const {
    // An alpha of 0.5 within 0.5 gives 0.25, or 0.5 when the parents are ignored.
    context.groupAlpha = m_alpha * (m_ignoreParentGroups ? 1.0f : context.groupAlpha);
    context.takesHits = m_blocksRaycasts && (m_ignoreParentGroups || context.takesHits);
}

}
