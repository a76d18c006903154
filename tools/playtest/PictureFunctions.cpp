/*
 * Draws pictures without a window, times the drawing, places a camera for photographs and measures
 * how far scenery gets in the camera's way. Screenshots, render targets and timings share one
 * graphics driver, which starts at the first of them. Drawing that the game itself asks for is
 * wrapped so that it stays out of the simulation's figures. The scenery measurement draws nothing:
 * it tests the meshes' triangles on the processor, so it works without starting graphics.
 */
#include <chrono>
#include <ctime>
#include <fstream>

#include "Driver.h"
#include "Functions.h"
#include "engine/object/Scenes.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderWorld.h"

namespace Velmorian {

namespace {

// The name by which the next call finds the earlier photo camera to remove it.
constexpr const char* PHOTO_CAMERA = "Photo Camera";

/// Starts the graphics driver when the first picture is needed, so that most scripts never pay for it.
class LazyGraphics {
public:
    Graphics& Get() {
        // The context comes first, as Graphics needs one to issue its calls to.
        if (!m_context) m_context.emplace();
        return m_graphics ? *m_graphics : m_graphics.emplace();
    }

private:
    // Declared before the graphics, and so destroyed after them, while their resources can still
    // be released.
    std::optional<OffscreenContext> m_context;
    std::optional<Graphics> m_graphics;
};

/// What all of the process's threads have worked, the driver's rasteriser threads with them.
double ProcessMilliseconds() {
    // Processor time adds up over threads, so it can exceed the time on the clock: four threads
    // busy for 5 ms make 20 ms.
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

/// Draws one frame between two waits for the driver, so that all its work falls between them, and none of what was
/// asked before.
Data DrawTimed(Graphics& graphics) {
    graphics.Finish();
    const double workStart = ProcessMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    const FrameStats stats = graphics.DrawFrame();
    graphics.Finish();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    return Data::FromFields({{"draw_calls", stats.drawCalls},
                             {"triangles", stats.triangles},
                             {"work_ms", ProcessMilliseconds() - workStart},
                             {"wall_ms", taken.count()}});
}

void SaveScreenshot(Graphics& graphics, const std::string& path) {
    graphics.DrawFrame();
    const std::vector<uint8_t> png = graphics.ReadFrame().EncodePng();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    // A stream that failed to open stays failed, so this one test covers opening, writing and
    // flushing.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

/// Takes over the screen with a camera that has all effects on; without arguments, gives the screen back.
void PlacePhotoCamera(const Data& arguments) {
    // The earlier camera goes at once, before a new one is made, so two never compete for the
    // screen.
    DestroyNow(Scenes::FindObject(PHOTO_CAMERA));
    if (arguments[0].IsNil()) return;
    GameObject& camera = Instantiate(*Assets::Load<GameObject>("props/photo_camera"));
    camera.SetName(PHOTO_CAMERA);
    camera.SetPosition(Reader(arguments[0], "from").As<Vec3>());
    camera.LookAt(Reader(arguments[1], "at").As<Vec3>());
    // Without a number here the template's own field of view stays.
    if (arguments[2].IsNumber()) camera.GetComponent<Camera>()->SetFieldOfView(arguments[2].Float());
    camera.GetComponent<PostEffectsStack>()->Initialize();
}

/// The point of a triangle nearest to `point` (after Ericson's real-time collision detection).
Vec3 NearestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = point - a;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    // The corners and edges are ruled out one by one, and what is left is the inside. Here the
    // point lies behind the corner on both edges, so the corner itself is nearest.
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vec3 bp = point - b;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // Beside an edge, the point is projected onto it. With a at the origin, b at (4, 0, 0), c at
    // (0, 4, 0) and the point (2, -1, 0), d1 is 8 and d3 is -8, which gives 8 / 16 of the way: (2,
    // 0, 0).
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = point - c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Above the inside, the three areas become weights. For the same triangle and the point (1, 1,
    // 3), va is 128 and vb and vc are 64, so b and c weigh a quarter each: (1, 1, 0).
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

/// How far along the ray it meets the triangle, from either side; negative when it does not.
float RayTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 p = Cross(ray.direction, ac);
    const float determinant = Dot(ab, p);
    // A ray parallel to the triangle, or a triangle with next to no area, counts as a miss. Taking
    // the absolute value is what admits both sides.
    if (std::abs(determinant) < 1e-9f) return -1.0f;
    const Vec3 t = ray.origin - a;
    const float u = Dot(t, p) / determinant;
    if (u < 0.0f || u > 1.0f) return -1.0f;
    const Vec3 q = Cross(t, ab);
    const float v = Dot(ray.direction, q) / determinant;
    if (v < 0.0f || u + v > 1.0f) return -1.0f;
    // This is negative too for a triangle behind the origin, so callers must test the sign and not
    // compare with -1.
    return Dot(ac, q) / determinant;
}

// A triangle in world space. The order of its corners decides which way the normal points, and
// with it which side is the front.
struct Face {
    std::array<Vec3, 3> corners;
    Vec3 normal;
    bool sways = false;
    bool fades = false;
};

/// As the scenery's shader stipples a face that fades near the camera.
float Opacity(Vec3 point, Vec3 eye, std::optional<Vec3> focus) {
    // Gone within 1.1 units of the eye and whole from 2 on.
    float opacity = glm::smoothstep(1.1f, 2.0f, Distance(point, eye));
    if (focus) {
        const Vec3 line = *focus - eye;
        // 0 at the eye and 1 at the focus. The lower bound avoids a division by zero when the two
        // coincide.
        const float along = Dot(point - eye, line) / std::max(Dot(line, line), 1e-4f);
        // A clear tunnel leads to the focus, narrowing on the way and closing over its last 15
        // percent. Halfway its radius is 1.05, so a point within 1.05 of the line is invisible,
        // and one beyond 1.55 is untouched by it.
        const float radius = Lerp(1.4f, 0.7f, along) * (1.0f - glm::smoothstep(0.85f, 1.0f, along));
        const float apart = Distance(point, eye + line * along);
        if (along > 0.0f && along < 1.0f) opacity = std::min(opacity, glm::smoothstep(radius, radius + 0.5f, apart));
    }
    return opacity;
}

/// What the follow camera's near plane meets of the static meshes: for each that it cuts or that holds it, its name,
/// whether it holds the lens, the gap to its nearest face and whether that face sways; and `cover`, the share of a grid
/// of sight lines that meets the front of a face within `reach`.
Data LensInScenery(const Data& arguments) {
    const float reach = arguments[0].IsNumber() ? arguments[0].Float() : 1.0f;
    std::vector<std::string> names;
    for (const Data& name : arguments[1].Items()) names.push_back(name.Text());
    const Camera* camera = Camera::Main();
    if (!camera) throw std::runtime_error("there is no main camera");
    const GameObject& eye = camera->Owner();
    const Vec3 lens = eye.Position();
    const float halfHeight = std::tan(glm::radians(camera->FieldOfView()) / 2.0f);
    // The shape is fixed at 16 to 9, whatever the window's size.
    const float halfWidth = halfHeight * 16.0f / 9.0f;
    // The farthest that the near plane reaches from the lens. With a 60 degree view the factor is
    // about 1.54, so a near plane at 0.1 has its corners at about 0.154.
    const float nearCorner = camera->NearPlane() * Length(Vec3(halfWidth, halfHeight, 1.0f));
    const float around = std::max(reach, nearCorner);

    std::vector<Face> faces;
    Data::List touched;
    for (const MeshRenderer* renderer : RenderWorld::Get().scenery) {
        const Mesh* mesh = renderer->GetMesh();
        // An empty list of names lets all meshes through.
        if (!mesh || (!names.empty() && std::ranges::find(names, renderer->Owner().GetName()) == names.end())) continue;
        const Mat4 matrix = renderer->Owner().WorldPose().Matrix();
        const Bounds local = mesh->LocalBounds();
        const Vec3 centre = Vec3(matrix * Vec4(local.Center(), 1.0f));
        // Half the box's diagonal times the largest scale gives a sphere that holds the mesh
        // however it is turned. A box of 2 by 2 by 2 scaled by 3 along one axis gets 1.73 * 3,
        // about 5.2.
        const float radius = Length(local.max - local.min) * 0.5f *
                             std::max({renderer->Owner().WorldScale().x, renderer->Owner().WorldScale().y,
                                       renderer->Owner().WorldScale().z});
        if (Distance(centre, lens) > radius + around) continue;
        const MeshData& geometry = mesh->Geometry();
        // Faces of all nearby meshes share one list. The inside test starts here to see just this
        // mesh's own, while the cover below uses them all.
        const size_t first = faces.size();
        float gap = INFINITE;
        bool nearestSways = false, nearestFades = false;
        // The vertices come as plain triples without indices. Adding to i, instead of subtracting
        // from the size, keeps an empty mesh from wrapping around.
        for (size_t i = 0; i + 2 < geometry.vertices.size(); i += 3) {
            Face face;
            for (size_t corner = 0; corner < 3; ++corner)
                face.corners[corner] = Vec3(matrix * Vec4(geometry.vertices[i + corner].position, 1.0f));
            // Enlarged before normalising, as the cross product of a tiny triangle is close to
            // zero: edges of 0.001 give about 0.000001.
            face.normal =
                Normalized(Cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]) * 1e4f);
            face.sways = std::max({geometry.vertices[i].sway, geometry.vertices[i + 1].sway,
                                   geometry.vertices[i + 2].sway}) > 0.0f;
            face.fades = geometry.vertices[i].fadesNear;
            const float apart =
                Distance(lens, NearestOnTriangle(lens, face.corners[0], face.corners[1], face.corners[2]));
            if (apart < gap) {
                gap = apart;
                nearestSways = face.sways;
                nearestFades = face.fades;
            }
            faces.push_back(face);
        }
        // Closed shapes may overlap, so the lens is inside one when any of six rays leaves through a face first.
        bool inside = false;
        for (const Vec3& direction : {RIGHT, -RIGHT, UP, -UP, FORWARD, -FORWARD}) {
            float nearest = INFINITE;
            const Face* leaving = nullptr;
            for (size_t f = first; f < faces.size(); ++f) {
                const float along =
                    RayTriangle({lens, direction}, faces[f].corners[0], faces[f].corners[1], faces[f].corners[2]);
                if (along > 0.0f && along < nearest) {
                    nearest = along;
                    // The pointer stays valid because the list does not grow during this search.
                    leaving = &faces[f];
                }
            }
            // A nearest face whose normal points along the ray is met from behind, so the lens is
            // within the shape. One such direction is enough, since an overlapping part may show
            // its front in the others.
            if (leaving && Dot(leaving->normal, direction) > 0.0f) inside = true;
        }
        // The gap is measured all round the lens, so a face beside or behind it counts as well as
        // one that the near plane cuts.
        if (inside || gap < nearCorner)
            touched.push_back(Data::FromFields({{"name", renderer->Owner().GetName()},
                                                {"inside", inside},
                                                {"gap", double(gap)},
                                                {"sways", nearestSways},
                                                {"fades", nearestFades}}));
    }

    constexpr int COLUMNS = 16, ROWS = 9;
    int covered = 0;
    const std::optional<Vec3> focus = camera->Focus();
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            // Lines pass through the centres of the cells, so the first and last columns lie at
            // -0.9375 and 0.9375 of the half width, not on the edge.
            const float x = ((float(column) + 0.5f) / COLUMNS * 2.0f - 1.0f) * halfWidth;
            const float y = ((float(row) + 0.5f) / ROWS * 2.0f - 1.0f) * halfHeight;
            const Vec3 through = eye.TransformDirection(Normalized(Vec3(x, y, 1.0f)));
            // Back faces are culled, and those mostly stippled away are not counted.
            const bool seen = std::ranges::any_of(faces, [&](const Face& face) {
                // A face turned away from the sight line is skipped, as it would not be drawn.
                if (Dot(face.normal, through) >= 0.0f) return false;
                const float along = RayTriangle({lens, through}, face.corners[0], face.corners[1], face.corners[2]);
                return along > camera->NearPlane() && along < reach &&
                       (!face.fades || Opacity(lens + through * along, lens, focus) > 0.5f);
            });
            if (seen) ++covered;
        }
    // The cover is a share of the 144 lines: 36 that meet something give 0.25.
    return Data::FromFields(
        {{"meshes", Data::FromList(std::move(touched))}, {"cover", double(covered) / double(COLUMNS * ROWS)}});
}

}

void BindPictureFunctions(Driver& driver) {
    // The runtime owns this object, and the functions and handlers below keep a reference to it.
    LazyGraphics& graphics = driver.GetRuntime().Install<LazyGraphics>();
    RenderWorld::Get().TargetDue.Add(static_cast<const Object*>(nullptr), [&driver, &graphics](const Camera& camera) {
        driver.RunAsDrawing([&] { graphics.Get().DrawToTarget(camera); });
    });

    RenderWorld::Get().CaptureDue.Add(static_cast<const Object*>(nullptr),
                                      [&driver, &graphics](const std::string& path) {
                                          driver.RunAsDrawing([&] { SaveScreenshot(graphics.Get(), path); });
                                      });
    // Drawn at the script's own request, so without the RunAsDrawing that the two handlers above
    // need when a frame is under way.
    driver.BindAction("screenshot",
                      [&graphics](const Data& arguments) { SaveScreenshot(graphics.Get(), arguments[0].Text()); });
    driver.BindAction("photo_camera", PlacePhotoCamera);
    driver.Bind("lens_in_scenery", LensInScenery);
    driver.Bind("draw_stats", [&graphics](const Data&) { return DrawTimed(graphics.Get()); });
    driver.BindAction("window_size", [](const Data& arguments) {
        Screen::SetWindowSize({arguments[0].Int(), arguments[1].Int()});
    });
}

}
