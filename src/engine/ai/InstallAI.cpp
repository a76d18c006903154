/*
 * Registers the AI component, behaviour tree node and creature classes, and installs AIWorld on
 * the runtime, all in one call.
 */
#include "engine/Services.h"

#include "engine/ai/AIRig.h"
#include "engine/ai/AIWorld.h"
#include "engine/ai/ActionNodes.h"
#include "engine/ai/CreatureBrain.h"
#include "engine/ai/CreaturePlayerHealth.h"
#include "engine/ai/DecisionNodes.h"
#include "engine/ai/NavigationMesh.h"
#include "engine/ai/Navigator.h"
#include "engine/ai/PatrolRoute.h"
#include "engine/ai/PerceptionEntity.h"
#include "engine/ai/Sensor.h"

namespace Engine {

void InstallAI(Runtime& runtime) {
    RegisterClasses<AIRig, BehaviourTree, NavigationMesh, Navigator, PatrolRoute, PerceptionEntity, VisualSensor>();
    RegisterClasses<Finally, Guard, Parallel, Priority, Repeater, Selector, Sequence, WeightedPick>();
    RegisterClasses<Animate, Assign, Check, Detect, Doze, FaceTowards, MoveTo, Patrol, SetAnimatorParameter>();
    RegisterClasses<CreatureBrain, CreatureBrainStep, CreaturePlayerHealth>();
    // NavigationMesh::OnEnable enters itself into AIWorld, so this has to happen before any mesh
    // is enabled.
    runtime.Install<AIWorld>();
}

}
