#include <fstream>

#include "Driver.h"
#include "Functions.h"
#include "engine/object/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderWorld.h"

namespace Velmorian {

namespace {

constexpr const char* PHOTO_CAMERA = "Photo Camera";

/// Starts the graphics driver when the first picture is needed, so that most scripts never pay for it.
class LazyGraphics {
public:
    Graphics& Get() {
        if (!m_context) m_context.emplace();
        return m_graphics ? *m_graphics : m_graphics.emplace();
    }

private:
    std::optional<OffscreenContext> m_context;
    std::optional<Graphics> m_graphics;
};

void SaveScreenshot(Graphics& graphics, const std::string& path) {
    graphics.DrawFrame();
    const std::vector<uint8_t> png = graphics.ReadFrame().EncodePng();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

/// Takes over the screen with a camera that has all effects on; without arguments, gives the screen back.
void PlacePhotoCamera(const Data& arguments) {
    DestroyNow(Scenes::FindObject(PHOTO_CAMERA));
    if (arguments[0].IsNil()) return;
    GameObject& camera = Instantiate(*Assets::Load<GameObject>("props/photo_camera"));
    camera.SetName(PHOTO_CAMERA);
    camera.SetPosition(Reader(arguments[0], "from").As<Vec3>());
    camera.LookAt(Reader(arguments[1], "at").As<Vec3>());
    if (arguments[2].IsNumber()) camera.GetComponent<Camera>()->SetFieldOfView(arguments[2].Float());
    camera.GetComponent<PostEffectsStack>()->Initialize();
}

}

void BindPictureFunctions(Driver& driver) {
    LazyGraphics& graphics = driver.GetRuntime().Install<LazyGraphics>();
    RenderWorld::Get().TargetDue.Add(static_cast<const Object*>(nullptr), [&driver, &graphics](const Camera& camera) {
        driver.RunAsDrawing([&] { graphics.Get().DrawToTarget(camera); });
    });

    driver.BindAction("screenshot",
                      [&graphics](const Data& arguments) { SaveScreenshot(graphics.Get(), arguments[0].Text()); });
    driver.BindAction("photo_camera", PlacePhotoCamera);
    driver.Bind("draw_stats", [&graphics](const Data&) {
        const FrameStats stats = graphics.Get().DrawFrame();
        return Data::FromFields({{"draw_calls", stats.drawCalls}, {"triangles", stats.triangles}});
    });
}

}
