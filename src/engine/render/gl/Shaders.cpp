/*
 * Holds the GLSL of the renderer's programs as text, a vertex and a fragment stage for each.
 * SHADER_PRELUDE goes ahead of both and offers different functions to each, chosen by VERTEX:
 * posing, lighting and fog to the one, the output colour and the shadow lookup to the other. The
 * lit programs pass sunlight on apart from all other light, so that a pixel can multiply the
 * sunlight alone by Sunshine(). Option names switch parts on through #ifdef. The text uses
 * MAX_LAMPS, MAX_BONES, MAX_SWAY and MAX_WATER_DEPTH without defining them, so they have to be
 * defined ahead of it.
 */
#include "engine/render/gl/Shaders.h"

// Faces are flat, so light and fog are worked out per vertex and a pixel only looks up its shadow.
// That keeps the frame cheap where fill rate is scarce: on phones and on software rasterisers.

namespace Engine {

// The View block must keep the order of ViewBlock: std140 aligns a vec3 to 16 bytes, and the
// scalar after it fills the last four. A pose is a mat3x4 with the vector on its left, so a w of 1
// takes in the translation and a w of 0 leaves it out for normals. A lamp's w is one over its
// range: with 10 m, a point 5 m away has a reach of 0.5, squared to 0.25. Fog multiplies what its
// three causes let through, so 0.5 and 0.8 hide 0.6, and everything is hidden from 98% of the far
// plane on.
const std::string_view SHADER_PRELUDE = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;

layout(std140) uniform View {
    mat4 viewProjection;
    mat4 toSceneryShadow;
    mat4 toActorShadow;
    vec3 eye;         float time;
    vec3 toSun;       float fogStart;
    vec3 sunLight;    float fogPerMetre;
    vec3 skyLight;    float mistDensity;
    vec3 groundLight; float mistTop;
    vec3 fogColor;    int lampCount;
    vec3 sunGlare;    float farPlane;
    vec3 focus;       float hasFocus;
    vec4 lampPlaces[MAX_LAMPS];
    vec4 lampColors[MAX_LAMPS];
};

vec3 HazeColor(vec3 direction) {
    float towardsSun = max(dot(direction, toSun), 0.0);
    return fogColor + sunGlare * towardsSun * towardsSun * towardsSun;
}

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec4 inNormal;
layout(location = 3) in vec2 inDetail;
layout(location = 4) in uvec4 inBones;
layout(location = 5) in vec4 inWeights;
layout(location = 6) in mat3x4 inPose;

#ifdef SKINNABLE
// One program draws both rigid and skinned meshes, which have the same attributes (see Device::Upload), so that a first
// load compiles it once and not twice.
uniform mat3x4 bones[MAX_BONES];
uniform int influences;  // 0 for a rigid mesh; else how many of the four weights the mesh uses, those after being zero
// A bone read at an index that changes from vertex to vertex compiles to a great deal of code, so the reading is
// written once, in a loop that the compiler cannot unroll.
mat3x4 Pose() {
    if (influences == 0) return inPose;
    mat3x4 pose = mat3x4(0.0);
    for (int i = 0; i < influences; ++i) pose += bones[inBones[i]] * inWeights[i];
    return pose;
}
#else
mat3x4 Pose() { return inPose; }
#endif

vec3 AmbientLight(vec3 position, vec3 normal) {
    vec3 light = mix(groundLight, skyLight, normal.y * 0.5 + 0.5);
    // The index goes through min(), which changes nothing, so that the compiler keeps this a loop: unrolled to the
    // arrays' length it made each lit vertex shader take twice as long to compile, a cost paid on every first load.
    for (int i = 0; i < lampCount; ++i) {
        int lamp = min(i, MAX_LAMPS - 1);
        vec3 toLamp = lampPlaces[lamp].xyz - position;
        float distance = length(toLamp) + 0.001;
        float reach = max(1.0 - distance * lampPlaces[lamp].w, 0.0);
        light += lampColors[lamp].rgb * reach * reach * clamp(dot(normal, toLamp) / distance * 0.7 + 0.35, 0.0, 1.0);
    }
    return light;
}

vec3 DirectLight(vec3 normal) { return sunLight * sqrt(max(dot(normal, toSun), 0.0)); }

// The fog's colour, and in alpha how much it hides.
vec4 Fog(vec3 position) {
    vec3 ray = position - eye;
    float distance = length(ray) + 0.001;
    float clear = 1.0 - clamp((distance - fogStart) * fogPerMetre, 0.0, 1.0);
    float drift = sin(position.x * 0.07 + time * 0.21) * sin(position.z * 0.06 - time * 0.17);
    float mist = min(distance * mistDensity, 0.7) * clamp((mistTop - position.y) * 0.12 + drift * 0.3, 0.0, 1.0);
    float beforeFarPlane = 1.0 - smoothstep(0.75, 0.98, distance / farPlane);
    return vec4(HazeColor(ray / distance), 1.0 - clear * (1.0 - mist) * beforeFarPlane);
}

#ifdef SHADOWED
out vec3 sceneryShadowPoint;
#ifdef ACTOR_SHADOWS
out vec3 actorShadowPoint;
#endif
void PlaceInShadowMaps(vec3 position, vec3 normal) {
    sceneryShadowPoint = (toSceneryShadow * vec4(position + normal * 0.17, 1.0)).xyz;
#ifdef ACTOR_SHADOWS
    actorShadowPoint = (toActorShadow * vec4(position + normal * 0.06, 1.0)).xyz;
#endif
}
#else
void PlaceInShadowMaps(vec3 position, vec3 normal) {}
#endif

#ifdef SUN_PER_VERTEX
// For faces of a few pixels, as the blades of grass, the shadow is looked up at each corner rather than each pixel.
uniform sampler2DShadow sceneryShadow;
#ifdef ACTOR_SHADOWS
uniform sampler2DShadow actorShadow;
#endif
float SunshineAt(vec3 position, vec3 normal) {
    float sun = texture(sceneryShadow, (toSceneryShadow * vec4(position + normal * 0.17, 1.0)).xyz);
#ifdef ACTOR_SHADOWS
    sun *= texture(actorShadow, (toActorShadow * vec4(position + normal * 0.06, 1.0)).xyz);
#endif
    return sun;
}
#else
float SunshineAt(vec3 position, vec3 normal) { return 1.0; }
#endif
#else
out vec4 outColor;

// A lookup with comparison filters the four nearest texels, which is smooth enough at the size that a pixel sees them,
// and it is most of what a shadowed pixel costs. So the actors' map is looked up only by what lies in its region, and
// nothing is looked up where the sun is too faint for a shadow to show.
#ifdef SHADOWED
#ifdef DISTANT
// Beyond the actors' region a texel of the scenery's map is about as small as a pixel, and the nearest one does.
uniform sampler2DShadow distantShadow;
#define sceneryShadow distantShadow
#else
uniform sampler2DShadow sceneryShadow;
#endif
in vec3 sceneryShadowPoint;
#ifdef ACTOR_SHADOWS
uniform sampler2DShadow actorShadow;
in vec3 actorShadowPoint;
#endif
float Sunshine() {
#ifdef ACTOR_SHADOWS
    return texture(sceneryShadow, sceneryShadowPoint) * texture(actorShadow, actorShadowPoint);
#else
    return texture(sceneryShadow, sceneryShadowPoint);
#endif
}
#else
float Sunshine() { return 1.0; }
#endif
#endif
)";

// Colours leave premultiplied by alpha, the fog's share included; ADDITIVE writes an alpha of 0,
// so that blending only adds. A glow of 1 removes both the ambient shading and the sunlight. The
// stipple compares opacity with 16 thresholds in a 4 by 4 pixel cell: 0.5 keeps 8 pixels, and 1
// keeps all. Without a focus, along is -1, which turns off the cone but not the sphere. In
// DISSOLVE the grain varies by at most 0.495 around 0.5, so an amount of 0 leaves at least 0.105,
// untouched and untinted, and an amount of 1 leaves nothing.
const ShaderSource SURFACE_SHADER{R"(
uniform vec4 tint;
out vec4 shaded;
out vec3 sunlit;
#ifdef DISSOLVE
out vec3 grain;
#endif
#ifdef FADES_NEAR
out float fades;
out vec3 fromEye;
out float along;
out vec3 offSight;
#endif

void main() {
    mat3x4 pose = Pose();
    vec3 position = vec4(inPosition, 1.0) * pose;
    vec3 normal = normalize(vec4(inNormal.xyz, 0.0) * pose);
    float gust = time * 1.3 + position.x * 0.31 + position.z * 0.23;
    position.xz += vec2(sin(gust) + 0.4 * sin(gust * 2.7), 0.6 * cos(gust * 0.8)) * inDetail.y * MAX_SWAY * 0.7;

    vec4 color = inColor * tint;
    float glow = inDetail.x;
#if defined(UNLIT) || defined(ADDITIVE)
    glow = 1.0;
#elif defined(DISSOLVE)
    color = inColor;
    grain = inPosition * 9.0;
#elif defined(ICE)
    float rim = 1.0 - abs(dot(normal, normalize(eye - position)));
    color = vec4(mix(tint.rgb * (0.6 + 0.5 * inColor.g), vec3(1.0), rim * rim), 1.0);
    glow = 0.45;
#endif
    vec4 fog = Fog(position);
    vec3 seen = color.rgb * (1.0 - fog.a) * color.a;
#ifdef ADDITIVE
    shaded = vec4(seen, 0.0);
#else
    shaded = vec4(seen * mix(AmbientLight(position, normal), vec3(1.0), glow) + fog.rgb * fog.a * color.a, color.a);
#endif
    sunlit = seen * DirectLight(normal) * (1.0 - glow) * SunshineAt(position, normal);
#ifdef FADES_NEAR
    // What the clearing needs is linear in the position, so it is worked out here and interpolated exactly.
    vec3 line = focus - eye;
    fades = inNormal.w;
    fromEye = position - eye;
    along = hasFocus > 0.0 ? dot(fromEye, line) / max(dot(line, line), 1e-4) : -1.0;
    offSight = fromEye - line * along;
#endif
    PlaceInShadowMaps(position, normal);
    gl_Position = viewProjection * vec4(position, 1.0);
})",
                                  R"(
in vec4 shaded;
in vec3 sunlit;
#ifdef DISSOLVE
uniform vec4 tint;
uniform float amount;
in vec3 grain;
#endif
#ifdef FADES_NEAR
in float fades;
in vec3 fromEye;
in float along;
in vec3 offSight;
// 1 for a figure other than the one that the camera follows. It clears out of the sphere alone: further out, one between
// the lens and the hero is an enemy at the hero's back, and has to be seen.
uniform float figure;

// Leaves and boughs clear out of a sphere around the lens and a cone from it to the focus, so that a camera in a crown
// shows neither a wall of leaves nor a hero hidden in them. Their edges are stippled, which needs no blending.
const int STIPPLE[16] = int[16](0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5);
float Opacity() {
    float near = length(fromEye);
    float opacity = smoothstep(1.1, 2.0, near);
    if (fades > 0.5 && along > 0.0 && along < 1.0) {
        float radius = mix(1.4, 0.7, along) * (1.0 - smoothstep(0.85, 1.0, along));
        opacity = min(opacity, smoothstep(radius, radius + 0.5, length(offSight)));
    }
    return opacity;
}
#endif

void main() {
#ifdef FADES_NEAR
    if (fades > 0.5 || figure > 0.5) {
        ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
        if (Opacity() * 16.0 < float(STIPPLE[cell.y * 4 + cell.x]) + 0.5) discard;
    }
#endif
    outColor = vec4(shaded.rgb + sunlit * Sunshine(), shaded.a);
#ifdef DISSOLVE
    float left = 0.5 + dot(sin(grain + 1.7 * sin(grain.yzx * 1.3)), vec3(0.165)) - (amount * 1.1 - 0.1);
    if (left < 0.0) discard;
    outColor.rgb = mix(tint.rgb * 1.3, outColor.rgb, smoothstep(0.04, 0.1, left));
#endif
})",
                                  "SKINNABLE"};

// Takes the same kind of matrix as the lookups do, one that maps the lit region to 0 to 1 on all
// three axes, and stretches that to clip space: 0.25 becomes -0.5. Stored and compared depths
// agree only as long as both use this convention. The w stays 1, as sunlight is parallel. The
// fragment stage is empty because only depth is wanted. Pose() lets skinned casters throw the
// shadow of their present pose.
const ShaderSource SHADOW_SHADER{R"(
uniform mat4 toShadow;
void main() {
    gl_Position = vec4((toShadow * vec4(vec4(inPosition, 1.0) * Pose(), 1.0)).xyz * 2.0 - 1.0, 1.0);
})",
                                 R"(
void main() {})",
                                 "SKINNABLE"};

// The paint map's alpha is a distance to the paint's edge, which stays crisp however near it is seen.
const ShaderSource TERRAIN_SHADER{R"(
uniform vec4 tint;
uniform float amount;  // one over the side
flat out vec4 ground;
out vec3 ambient;
out vec3 direct;
out vec3 haze;
out vec2 paintPoint;

void main() {
    vec3 position = vec4(inPosition, 1.0) * Pose();
    vec4 fog = Fog(position);
    ground = inColor;
    ambient = AmbientLight(position, inNormal.xyz) * (1.0 - fog.a) * tint.rgb;
    direct = DirectLight(inNormal.xyz) * (1.0 - fog.a) * tint.rgb;
    haze = fog.rgb * fog.a;
    paintPoint = inPosition.xz * amount;
    PlaceInShadowMaps(position, inNormal.xyz);
    gl_Position = viewProjection * vec4(position, 1.0);
})",
                                  R"(
uniform sampler2D picture;
flat in vec4 ground;
in vec3 ambient;
in vec3 direct;
in vec3 haze;
in vec2 paintPoint;

void main() {
    vec4 paint = texture(picture, paintPoint);
    float verge = clamp(paint.a * 30.0 - 10.0, 0.0, 1.0) * 0.3 + clamp(paint.a * 40.0 - 19.5, 0.0, 1.0) * 0.7;
    vec3 color = mix(ground.rgb, paint.rgb * (ground.a + 0.5), verge);
    outColor = vec4(color * (ambient + direct * Sunshine()) + haze, 1.0);
})"};

// The first detail value holds the depth: 0.5 is the waterline and 0.75 is 8 m. The wave's weights
// add up to 1, so the surface moves by at most amount either way. Glints are flat, one value for a
// whole face. Seen from below, where the ray points up, colour and opacity are replaced. Opacity
// is at least the fog's, so that fogged water hides what lies behind it. Foam is full where the
// water is shallower than about 0.11 m and gone at 0.13 m, and a thin line of it runs from 0.6 m
// to 0.1 m depth every 6.25 seconds, strengthening as it goes.
const ShaderSource WATER_SHADER{R"(
uniform vec4 tint;
uniform vec4 deepTint;
uniform float amount;
flat out vec3 facet;
out vec4 body;
out vec3 shore;

void main() {
    vec3 position = vec4(inPosition, 1.0) * Pose();
    float depth = (inDetail.x * 2.0 - 1.0) * MAX_WATER_DEPTH;
    vec3 phase = vec3(position.x * 0.9 + position.z * 0.4, position.z * 1.1 - position.x * 0.3,
                      sin(position.x * 12.9 + position.z * 7.3) * 9.0) + time * vec3(0.9, -0.7, 1.1);
    float wave = dot(sin(phase), vec3(0.35, 0.3, 0.35));
    position.y += wave * amount;
    vec3 normal = normalize(vec3(cos(phase.x) + cos(phase.z), 16.0, cos(phase.y) + sin(phase.z)));

    vec3 ray = normalize(position - eye);
    float grazing = 1.0 - abs(ray.y);
    grazing *= grazing * grazing;
    float sunk = 1.0 - exp(-max(depth, 0.0) * 0.42);
    vec3 light = skyLight + sunLight * toSun.y;
    vec3 color = mix(mix(tint.rgb, deepTint.rgb, sunk) * light, HazeColor(ray) * vec3(0.72, 0.86, 0.98), grazing * 0.55);
    float opacity = mix(0.4 + 0.44 * sunk, 1.0, grazing * 0.6);
    if (ray.y > 0.0) {
        color = mix(tint.rgb * 1.5, tint.rgb * 0.8, grazing);
        opacity = 0.6 + 0.4 * grazing;
    }
    vec4 fog = Fog(position);
    float glint = pow(max(dot(reflect(ray, normal), toSun), 0.0), 24.0);
    facet = (sunLight * glint * 0.5 + dot(normal.xz, vec2(0.24, 0.18))) * (1.0 - fog.a);
    body = vec4(mix(color, fog.rgb, fog.a), max(opacity, fog.a));
    shore = vec3(depth + wave * amount, 1.0 - fog.a, fract(time * 0.16));
    gl_Position = viewProjection * vec4(position, 1.0);
})",
                                R"(
flat in vec3 facet;
in vec4 body;
in vec3 shore;

void main() {
    float edge = clamp((0.13 - shore.x) * 60.0, 0.0, 1.0);
    float ripple = clamp(2.0 - abs(shore.x - mix(0.6, 0.1, shore.z)) * 60.0, 0.0, 1.0) * shore.z;
    vec4 water = vec4(body.rgb + facet, 1.0) * body.a;
    outColor = mix(water, vec4(0.95, 0.97, 0.97, 1.0), max(edge, ripple * 0.7) * shore.y * 0.8);
})"};

namespace {

/// One triangle over the whole target, at the far plane.
constexpr std::string_view WHOLE_TARGET = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
})";

}

const ShaderSource SKY_SHADER{WHOLE_TARGET, R"(
uniform mat4 toRay;
uniform vec4 tint;
in vec2 uv;

void main() {
    vec3 ray = normalize(mat3(toRay) * vec3(uv * 2.0 - 1.0, 1.0));
    float low = 1.0 - max(ray.y, 0.0);
    float sun = max(dot(ray, toSun), 0.0);
    float halo = sun * sun;
    halo *= halo; halo *= halo; halo *= halo; halo *= halo;
    vec3 color = mix(tint.rgb, HazeColor(ray), low * low * low);
    outColor = vec4(color + sunGlare * (halo * 2.0 + clamp((sun - 0.9988) * 4000.0, 0.0, 1.0) * 20.0), 1.0);
})"};

// The position is posed with a w of 0, which drops the pose's translation, and is then added to
// the eye: clouds turn and scale with their pose but never come nearer as the camera moves. Their
// distance therefore means nothing to Fog(), and the haze goes by height instead: from a ray.y of
// about 0.36 up a cloud shows its own colour, and from about -0.19 down only haze. The light's
// mixing factor runs from 0.05 to 1.05, slightly past the warm end.
const ShaderSource CLOUD_SHADER{R"(
out vec3 color;
void main() {
    vec3 offset = vec4(inPosition, 0.0) * Pose();
    vec3 normal = normalize(vec4(inNormal.xyz, 0.0) * Pose());
    vec3 ray = normalize(offset);
    vec3 lit = inColor.rgb * mix(vec3(0.76, 0.82, 0.93), vec3(1.0, 0.98, 0.95), dot(normal, toSun) * 0.5 + 0.55);
    color = mix(HazeColor(ray), lit, clamp(0.35 + ray.y * 1.8, 0.0, 1.0));
    gl_Position = viewProjection * vec4(eye + offset, 1.0);
})",
                                R"(
in vec3 color;
void main() { outColor = vec4(color, 1.0); })"};

// Vertices are not posed: toClip has to take them to clip space as they are, and the second
// attribute pair serves as texture coordinates. With IN_WORLD the positions must be world
// positions, since Fog() measures them from the eye. Fog scales colour and alpha together, so such
// a picture fades away in the distance instead of taking on the fog's colour.
const ShaderSource ATLAS_SHADER{R"(
uniform mat4 toClip;
out vec4 color;
out vec2 uv;
void main() {
    color = inColor;
#ifdef IN_WORLD
    color *= 1.0 - Fog(inPosition).a;
#endif
    uv = inDetail;
    gl_Position = toClip * vec4(inPosition, 1.0);
})",
                                R"(
uniform sampler2D picture;
in vec4 color;
in vec2 uv;
void main() { outColor = texture(picture, uv) * color; })"};

// Compares opposite neighbours in 1/distance, which is linear over a plane: flat ground stays clean.
const ShaderSource OCCLUSION_SHADER{WHOLE_TARGET, R"(
uniform sampler2D picture;
uniform vec4 lens;  // near plane, far plane, and the radius on screen at one metre
uniform float amount;

float Nearness(ivec2 pixel) { return mix(1.0 / lens.x, 1.0 / lens.y, texelFetch(picture, pixel, 0).r); }

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy) * 2;
    ivec2 size = textureSize(picture, 0);
    ivec2 room = min(pixel, size - 1 - pixel);
    float nearness = Nearness(pixel);
    float turn = 6.283 * fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)));
    vec2 spoke = vec2(cos(turn), sin(turn));
    float occlusion = 0.0;
    for (int i = 1; i <= 4; ++i) {
        ivec2 offset = clamp(ivec2(spoke * lens.zw * vec2(size) * min(nearness, 0.3) * float(i) * 0.25), -room, room);
        float hollow = 1.0 / nearness - 2.0 / (Nearness(pixel + offset) + Nearness(pixel - offset));
        occlusion += clamp(hollow * 6.0 - 0.15, 0.0, 1.0) * clamp(1.3 - hollow * 2.5, 0.0, 1.0);
        spoke = vec2(spoke.x - spoke.y, spoke.x + spoke.y) * 0.7071;
    }
    outColor = vec4(1.0 - occlusion * 0.25 * amount * clamp(nearness * 80.0 - 1.0, 0.0, 1.0));
})"};

// Blurs along one line, in steps of lens.xy, so blurring both ways takes one pass across and one
// down. The weights 0.3, twice 0.23 and twice 0.12 add up to 1, which keeps the brightness.
// BRIGHT_PARTS darkens each sample before it is weighed: at or below amount it turns black, and
// from 1 up it stays whole. Only red and green are compared, so a pure blue counts as dark. The
// amount must stay below 1, as smoothstep is undefined when its edges meet or cross.
const ShaderSource BLUR_SHADER{WHOLE_TARGET, R"(
uniform sampler2D picture;
uniform vec4 lens;  // the step between samples
uniform float amount;
in vec2 uv;

vec3 Tap(float steps) {
    vec3 color = texture(picture, uv + lens.xy * steps).rgb;
#ifdef BRIGHT_PARTS
    color *= smoothstep(amount, 1.0, max(color.r, color.g));
#endif
    return color;
}

void main() {
    outColor = vec4(Tap(0.0) * 0.3 + (Tap(1.0) + Tap(-1.0)) * 0.23 + (Tap(2.0) + Tap(-2.0)) * 0.12, 1.0);
})"};

const ShaderSource COMPOSITE_SHADER{WHOLE_TARGET, R"(
uniform sampler2D picture;
uniform sampler2D occlusion;
uniform sampler2D bloom;
uniform vec4 lens;  // bloom, vignette, contrast, saturation
in vec2 uv;

void main() {
    vec3 color = texture(picture, uv).rgb;
#ifdef VIGNETTE
    vec2 outwards = uv - 0.5;
    float rim = dot(outwards, outwards);
    color.r = texture(picture, uv - outwards * rim * 0.008).r;
    color *= 1.0 - rim * lens.y * 2.0;
#endif
#ifdef OCCLUSION
    color *= texture(occlusion, uv).r;
#endif
#ifdef BLOOM
    color += texture(bloom, uv).rgb * lens.x * (1.0 - color * 0.6);
#endif
#ifdef GRADING
    float luma = dot(color, vec3(0.3, 0.59, 0.11));
    color = clamp(mix(vec3(luma), color, lens.w), 0.0, 1.0);
    color = mix(color, color * color * (3.0 - 2.0 * color), lens.z) + (luma - 0.45) * vec3(0.05, 0.01, -0.05);
#endif
    outColor = vec4(color, 1.0);
})"};

}
