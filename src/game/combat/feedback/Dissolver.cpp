/*
 * Paints the renderers with a private copy of the dissolve material and raises its _Amount to 1
 * frame by frame. Derived classes choose when this runs and what follows.
 */
#include "game/combat/feedback/Dissolver.h"

#include "game/core/time/TimeManager.h"

namespace Velmorian {

void Dissolver::Describe(Type<Dissolver>& type) {
    type.Field("disolveMaterial", &Dissolver::m_disolveMaterial);
    type.Field("disolveSpeed", &Dissolver::m_disolveSpeed);
}

void Dissolver::OnDestroy() {
    Destroy(m_ownMaterial.Get());
}

Routine Dissolver::DissolveAsync() {
    // The copy is kept for later dissolves, and animating it leaves the shared material untouched.
    if (m_disolveMaterial && !m_ownMaterial) m_ownMaterial = Assets::CreateCopy(*m_disolveMaterial);
    // Meshes carry their own colours, so one material serves for all.
    if (m_ownMaterial)
        for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>()) m_swap.Paint(*renderer, *m_ownMaterial);

    for (float amount = 0.0f; amount < 1.0f;) {
        // At speed 0.5 and 0.1 seconds a frame, each step adds 0.05; the cap makes the last value
        // exactly 1.
        amount = std::min(amount + m_disolveSpeed * TimeManager::DeltaTime(), 1.0f);
        if (m_ownMaterial) m_ownMaterial->SetFloat("_Amount", amount);
        co_await NextFrame();
    }
}

}
