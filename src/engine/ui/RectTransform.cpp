/*
 * Works out where a UI rectangle lies from its anchors, pivot, position, size and what a layout
 * has driven. Results are not stored: a query climbs through the parents until one has no parent
 * rectangle, and there the screen, in canvas units, stands in. RectWithin does the sums inside the
 * parent, and PlaceIn adds scale and roll as a matrix to the screen. Changes to the anchors, the
 * size, the parent or the enabled state ask UISystem for a new layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

Vec2 Flatten(Vec3 v) {
    return {v.x, v.y};
}

}

Vec2 RectTransform::Placement::ToLocal(Vec2 screen) const {
    // A scale near zero, or a turn that shows the rectangle edge-on, leaves no usable inverse. A
    // uniform scale of 0.00001 is about the limit.
    if (std::abs(glm::determinant(toScreen)) < 1e-10f) return Vec2(std::numeric_limits<float>::max());
    return glm::inverse(toScreen) * Vec3(screen, 1.0f);
}

Rect RectTransform::Placement::ScreenRect() const {
    // Starts inside out, so the first corner sets both ends. Four corners are needed because of
    // roll: a square of 100 turned by 45 degrees has a box about 141 wide.
    Rect box{Vec2(INFINITE), Vec2(-INFINITE)};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = ToScreen(rect.At(corner));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::m_anchorMin);
    type.Field("anchorMax", &RectTransform::m_anchorMax);
    type.Field("pivot", &RectTransform::m_pivot);
    type.Field("position", &RectTransform::m_position);
    type.Field("size", &RectTransform::m_size);
    type.Field("maxSize", &RectTransform::m_maxSize);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == m_anchorMin && max == m_anchorMax) return;
    m_anchorMin = min;
    m_anchorMax = max;
    UISystem::RequestLayout();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (std::exchange(m_size, size) != size) UISystem::RequestLayout();
}

// With a pivot of 0.25 and a width of 200, x runs from -50 to 150.
Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-m_pivot * size, (1.0f - m_pivot) * size};
}

Rect RectTransform::RectInParent() const {
    const RectTransform* parent = ParentRect();
    return RectWithin(parent ? parent->Size() : ParentPlacement().rect.Size());
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    return Place().ToScreen(local);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    return Place().ToLocal(screen);
}

Rect RectTransform::ScreenRect() const {
    return Place().ScreenRect();
}

void RectTransform::SetScreenPosition(Vec2 screen) {
    const Placement parent = ParentPlacement();
    // ToLocal measures from the parent's pivot; taking off rect.min makes that its bottom left
    // corner, as in RectWithin. The position gains the gap between the target and the present
    // pivot.
    m_position += parent.ToLocal(screen) - parent.rect.min - RectWithin(parent.rect.Size()).At(m_pivot);
}

bool RectTransform::Animate(Name property, const Vec4& value) {
    if (property != "anchoredPosition") return false;
    m_position = value;
    return true;
}

void RectTransform::Drive(Axis axis, std::optional<float> start, float length) {
    // An empty start keeps one that was driven earlier, so one component can place the object and
    // another set its length.
    if (start) m_driven[axis].start = start;
    m_driven[axis].length = length;
}

RectTransform::Placement RectTransform::PlaceScreen(const Canvas* canvas) {
    const float scale = canvas ? canvas->Scale() : 1.0f;
    // At 1920 by 1080 and a scale of 2 the rectangle is 960 by 540, and the matrix doubles it back
    // to pixels.
    return {{Vec2(0.0f), Vec2(Screen::Size()) / scale}, {{scale, 0, 0}, {0, scale, 0}, {0, 0, 1}}};
}

RectTransform::Placement RectTransform::Place() const {
    return PlaceIn(ParentPlacement());
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
    const Rect within = RectWithin(parent.rect.Size());
    const Pose& pose = Owner().LocalPose();
    // The columns are the local x axis, the local y axis and the pivot, all in the parent's local
    // space.
    const glm::mat3 toParent{Vec3(Flatten(pose.rotation * RIGHT) * pose.scale.x, 0.0f),
                             Vec3(Flatten(pose.rotation * UP) * pose.scale.y, 0.0f),
                             Vec3(parent.rect.min + within.At(m_pivot), 1.0f)};
    return {{-m_pivot * within.Size(), (1.0f - m_pivot) * within.Size()}, parent.toScreen * toParent};
}

void RectTransform::OnEnable() {
    UISystem::RequestLayout();
}

void RectTransform::OnDisable() {
    UISystem::RequestLayout();
}

void RectTransform::OnParentChanged() {
    UISystem::RequestLayout();
}

const RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = Owner().Parent();
    // The lookup is repeated only when the parent differs from the known one. An object with a
    // Canvas is placed against the screen, not its parent.
    if (parent != m_knownParent) {
        m_knownParent = parent;
        m_parentRect = parent && !GetComponent<Canvas>() ? parent->GetComponent<RectTransform>() : nullptr;
    }
    return m_parentRect;
}

RectTransform::Placement RectTransform::ParentPlacement() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Place() : PlaceScreen(GetComponentInParent<Canvas>());
}

Rect RectTransform::RectWithin(Vec2 parentSize) const {
    // Anchors 0 and 1 in a parent 800 wide, with size -40, pivot 0.5 and position 10: the pivot
    // lies at 410, the width is 760, and the rectangle runs from 30 to 790.
    const Vec2 pivot = glm::mix(m_anchorMin, m_anchorMax, m_pivot) * parentSize + m_position;
    const Vec2 size = glm::clamp((m_anchorMax - m_anchorMin) * parentSize + m_size, Vec2(0.0f), m_maxSize);
    Rect rect;
    for (const Axis axis : {AXIS_X, AXIS_Y}) {
        // With only the length driven, the rectangle grows about its pivot; a driven start
        // overrides the position.
        const float length = m_driven[axis].length.value_or(size[axis]);
        rect.min[axis] = m_driven[axis].start.value_or(pivot[axis] - m_pivot[axis] * length);
        rect.max[axis] = rect.min[axis] + length;
    }
    return rect;
}

}
