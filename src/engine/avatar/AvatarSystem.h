#pragma once

#include "engine/avatar/Avatar.h"
#include "engine/object/Runtime.h"

namespace Engine {

/// Finishes the builds that avatars ask for, giving figures of one recipe one mesh.
class AvatarSystem : public Service<AvatarSystem> {
public:
    void Request(Avatar& avatar);
    void FinishDueBuilds();

private:
    struct PendingBuild {
        Ref<Avatar> avatar;
        int frame = 0;
    };

    std::shared_ptr<const Ref<Mesh>> MeshOf(const FigureRecipe& recipe);

    std::vector<PendingBuild> m_pending;
    std::map<std::string, std::weak_ptr<const Ref<Mesh>>> m_meshes;
    /// The figures last asked for, the latest first, and the scene that they were asked for in.
    std::vector<std::shared_ptr<const Ref<Mesh>>> m_kept;
    std::string m_keptScene;
};

}
