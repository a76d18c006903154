/*
 * Holds the body's animator, found at the start or handed in later, and copies its flags into
 * working memory; without an animator a flag reads as false.
 */
#include "game/ai/frame/AnimatedModule.h"

#include "engine/ai/WorkingMemory.h"
#include "engine/animation/Animator.h"

namespace Velmorian {

void AnimatedModule::SetAnimator(Animator* animator) {
    m_animator = animator;
}

void AnimatedModule::OnInitialize() {
    m_animator = Body().GetComponentInChildren<Animator>();
}

bool AnimatedModule::AnimatorFlag(Name parameter) const {
    return m_animator && m_animator->GetBool(parameter);
}

void AnimatedModule::MirrorAnimatorFlag(Name parameter, MemoryKey key) const {
    Memory().Set(key, AnimatorFlag(parameter));
}

}
