/*
 * Draws a mesh into an image on the CPU. PaintPortrait turns the mesh, has Rasterise fit and draw
 * it at three times the size with a depth buffer, then averages each block of samples, outline
 * included, onto the existing pixel. Colours stay premultiplied throughout, which is what makes
 * the plain averaging and the final blend correct.
 */
#include "engine/render/MeshPortrait.h"

#include <limits>

namespace Engine {
namespace {

constexpr int OVERSAMPLING = 3;
constexpr float FILLED_PART = 0.88f;
constexpr float OUTLINE_PART = 0.018f;
constexpr Rgba8 OUTLINE_COLOR{20, 16, 22, 255};

Rgba8 FaceColor(const MeshVertex& vertex, Vec3 normal) {
    // The light comes from the upper left on the viewer's side. Faces turned away from it get 0
    // here and keep the base light below.
    const float key = std::max(glm::dot(normal, glm::normalize(Vec3(-0.45f, 0.65f, -0.6f))), 0.0f);
    // A face pointing straight up gets 0.62 + 0.62 * 0.655 + 0.08, about 1.11. At full glow the
    // light is 1.1 whichever way the face points.
    const float light = glm::mix(0.62f + 0.62f * key + 0.08f * normal.y, 1.1f, vertex.glow);
    return Rgba8::From({vertex.color.r * light, vertex.color.g * light, vertex.color.b * light, 1.0f});
}

float Edge(Vec3 from, Vec3 to, Vec2 point) {
    // Twice the signed area of the triangle from, to, point: positive where the three run
    // clockwise with y upwards.
    return (to.y - from.y) * (point.x - from.x) - (to.x - from.x) * (point.y - from.y);
}

void FillTriangle(Vec3 a, Vec3 b, Vec3 c, Rgba8 color, Bitmap& image, std::vector<float>& depths) {
    const float area = Edge(a, b, Vec2(c));
    // Skips faces that point away or are seen edge-on, which also keeps the division by area
    // valid.
    if (area <= 0.0f) return;
    // The box is clipped to the image. For a triangle wholly outside, low ends up above high and
    // the loops do not run.
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), {image.Width() - 1, image.Height() - 1});
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            // Each corner's weight comes from the edge opposite it. The three add up to 1, and a
            // negative one puts the pixel's centre outside.
            const Vec3 weights = Vec3(Edge(b, c, point), Edge(c, a, point), Edge(a, b, point)) / area;
            if (weights.x < 0.0f || weights.y < 0.0f || weights.z < 0.0f) continue;
            const float depth = glm::dot(weights, Vec3(a.z, b.z, c.z));
            float& nearest = depths[size_t(y) * size_t(image.Width()) + size_t(x)];
            // The view runs along +Z, so a smaller z is nearer. At equal depth the earlier
            // triangle stays.
            if (depth >= nearest) continue;
            nearest = depth;
            image.At(x, y) = color;
        }
    }
}

Bitmap Rasterise(const MeshData& mesh, int width, int height) {
    const Bounds bounds = mesh.ComputeBounds();
    // The lower limit keeps a mesh that is flat in one direction from dividing by zero.
    const Vec2 room = Vec2(width, height) / glm::max(Vec2(bounds.max - bounds.min), 1e-4f);
    // The tighter direction decides: bounds of 2 by 1 in a 300 by 300 image give 0.88 * 150 = 132,
    // so the model is 264 wide.
    const float zoom = FILLED_PART * std::min(room.x, room.y);
    const auto project = [&](size_t index) {
        return (mesh.vertices[index].position - (bounds.min + bounds.max) / 2.0f) * zoom +
               Vec3(width, height, 0) / 2.0f;
    };

    Bitmap image(width, height);
    std::vector<float> depths(image.Pixels().size(), std::numeric_limits<float>::infinity());
    for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
        const Rgba8 color = FaceColor(mesh.vertices[i], mesh.Normal(int(i / 3)));
        FillTriangle(project(i), project(i + 1), project(i + 2), color, image, depths);
    }
    return image;
}

/// The model's pixel, or the outline where the model is within `reach`.
Rgba8 Outlined(const Bitmap& model, int x, int y, int reach) {
    if (model.At(x, y).a != 0) return model.At(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // Diagonal probes go three quarters as far each way, which keeps the outline nearly
            // round: a reach of 8 steps 6 by 6, about 8.5 away.
            const int step = dx != 0 && dy != 0 ? reach * 3 / 4 : reach;
            const int nearX = std::clamp(x + dx * step, 0, model.Width() - 1);
            const int nearY = std::clamp(y + dy * step, 0, model.Height() - 1);
            if (model.At(nearX, nearY).a != 0) return OUTLINE_COLOR;
        }
    }
    return {};
}

}

void PaintPortrait(const MeshData& mesh, const Quat& rotation, Bitmap& image) {
    MeshData turned;
    // Turned before it is measured, so the fit suits the pose that is shown.
    turned.Append(mesh, glm::mat4_cast(rotation));
    const Bitmap model = Rasterise(turned, image.Width() * OVERSAMPLING, image.Height() * OVERSAMPLING);
    // An image 100 wide gives a model 300 wide and a reach of 5 samples. Small images still get 2.
    const int reach = std::max(int(float(model.Width()) * OUTLINE_PART), 2);

    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            Vec4 sum(0.0f);
            for (int i = 0; i < OVERSAMPLING * OVERSAMPLING; ++i) {
                const Rgba8 sample =
                    Outlined(model, x * OVERSAMPLING + i % OVERSAMPLING, y * OVERSAMPLING + i / OVERSAMPLING, reach);
                sum += Vec4(sample.r, sample.g, sample.b, sample.a) / (255.0f * OVERSAMPLING * OVERSAMPLING);
            }
            Rgba8& pixel = image.At(x, y);
            // The old pixel shows through what the samples leave open: with 3 of 9 covered, it
            // keeps two thirds.
            sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * ((1.0f - sum.a) / 255.0f);
            pixel = Rgba8::From({sum.r, sum.g, sum.b, sum.a});
        }
    }
}

}
