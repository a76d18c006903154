#pragma once

#include "game/core/time/AsyncTask.h"

namespace Engine {
class Camera;
class RenderTexture;
}

namespace Velmorian {

/// Takes the picture of a save, from where the main camera stands but without the interface.
/// Author its object active: it switches itself off, and is on only for the one frame of a shot.
class SaveSnapshotCamera final : public Component, public Singleton<SaveSnapshotCamera> {
public:
    using Shot = AsyncTaskOf<Ref<RenderTexture>>;

    static void Describe(Type<SaveSnapshotCamera>& type);

    /// Null while another shot is in progress. The picture is valid until the next one.
    std::shared_ptr<Shot> TakeScreenshot();

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine ShootAsync();

    Ref<Camera> m_camera;
    int m_screenshotWidth = 480;
    int m_screenshotHeight = 270;

    Ref<RenderTexture> m_renderTexture;
    std::shared_ptr<Shot> m_task;
};

}
