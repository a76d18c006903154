#pragma once

#include <future>

#include "engine/avatar/Avatar.h"
#include "engine/object/Runtime.h"
#include "engine/render/MeshData.h"

namespace Engine {

/// Finishes the builds that avatars ask for, giving figures of one recipe one mesh. A new figure's triangles, some
/// milliseconds of work, are made on another thread over the frame before the build is due, from a copy of its recipe's
/// parts; the frame that is due takes them over, waiting for them if they are late, so that a run repeats exactly.
class AvatarSystem : public Service<AvatarSystem> {
public:
    void Request(Avatar& avatar);
    void FinishDueBuilds();

private:
    struct PendingBuild {
        Ref<Avatar> avatar;
        int frame = 0;
        /// The triangles under way for the recipe of this fingerprint, if any.
        std::string fingerprint;
        std::future<MeshData> triangles;
    };

    void BeginTriangles(PendingBuild& build);
    std::shared_ptr<const Ref<Mesh>> MeshOf(const FigureRecipe& recipe, PendingBuild& build);

    std::vector<PendingBuild> m_pending;
    std::map<std::string, std::weak_ptr<const Ref<Mesh>>> m_meshes;
    /// The figures last asked for, the latest first, and the scene that they were asked for in.
    std::vector<std::shared_ptr<const Ref<Mesh>>> m_kept;
    std::string m_keptScene;
};

}
