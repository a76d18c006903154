/*
 * Sizes and places the rectangles below a root, first along x for the whole tree and then along y.
 * On the way down, each object fits itself, its group places the children, and then the children
 * do the same. Lengths come from the other direction: PreferredLength asks the children, whose
 * content may be a group that asks its own. Changes to padding or to a fitter only request a
 * layout, which runs later.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

float ContentLength(const GameObject& object, Axis axis) {
    const ILayoutContent* content = object.GetComponent<ILayoutContent>();
    return content ? content->PreferredLength(axis) : 0.0f;
}

/// A child as its layout group sees it.
struct Member {
    RectTransform& rect;
    float flexible = 0.0f;

    bool HasOwnLength(Axis axis) const { return rect.SizeDelta()[axis] > 0.0f; }
    float Length(Axis axis) const {
        return HasOwnLength(axis) ? rect.SizeDelta()[axis] : ContentLength(rect.Owner(), axis);
    }
    /// Before any room left over is shared out.
    float BaseLength(Axis axis) const { return flexible > 0.0f && !HasOwnLength(axis) ? 0.0f : Length(axis); }
};

// Measuring and placing both go through here, so they agree on which children count and in which
// order.
template <class Visit>
void ForEachMember(const LayoutGroup& group, Visit visit) {
    for (const GameObject* child : group.Owner().Children()) {
        if (!child->IsActiveSelf()) continue;
        RectTransform* rect = child->GetComponent<RectTransform>();
        const LayoutElement* element = child->GetComponent<LayoutElement>();
        if (rect && !(element && element->IgnoresLayout())) visit(Member{*rect, element ? element->Flexible() : 0.0f});
    }
}

void LayOutAxis(GameObject& object, Axis axis) {
    const auto* fitter = object.GetComponent<ContentSizeFitter>();
    // Comes before the group, which reads this object's size to know its room.
    if (fitter && fitter->IsEnabled()) fitter->Fit(axis);

    // Drops what an earlier layout drove, so that a child which no group places any more does not
    // keep its old place.
    for (const GameObject* child : object.Children())
        if (auto* rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr) rect->Release(axis);
    const auto* group = object.GetComponent<LayoutGroup>();
    if (group && group->IsEnabled()) group->Arrange(axis);

    for (GameObject* child : object.Children())
        if (child->IsActiveSelf()) LayOutAxis(*child, axis);
}

}

// With the passes swapped, heights would be measured against the widths of an earlier layout.
void LayOut(GameObject& root) {
    LayOutAxis(root, AXIS_X);
    LayOutAxis(root, AXIS_Y);
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("flexible", &LayoutElement::m_flexible);
    type.Field("ignoreLayout", &LayoutElement::m_ignoreLayout);
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Field("horizontal", &ContentSizeFitter::m_horizontal);
    type.Field("vertical", &ContentSizeFitter::m_vertical);
    type.Field("maxWidth", &ContentSizeFitter::m_maxWidth);
}

void ContentSizeFitter::Fit(Axis axis) const {
    // Only the width has an upper limit: content 500 wide with a maximum of 300 gets 300, and the
    // height is then measured at that width.
    if (axis == AXIS_X && m_horizontal) GetRect().Drive(axis, {}, std::min(ContentLength(Owner(), axis), m_maxWidth));
    if (axis == AXIS_Y && m_vertical) GetRect().Drive(axis, {}, ContentLength(Owner(), axis));
}

void ContentSizeFitter::OnEnable() {
    UISystem::RequestLayout();
}

void ContentSizeFitter::OnDisable() {
    UISystem::RequestLayout();
}

void Padding::Describe(Type<Padding>& type) {
    type.Field("left", &Padding::left);
    type.Field("right", &Padding::right);
    type.Field("top", &Padding::top);
    type.Field("bottom", &Padding::bottom);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::m_padding);
    type.Field("alignment", &LayoutGroup::m_alignment);
}

void LayoutGroup::SetPadding(const Padding& padding) {
    m_padding = padding;
    UISystem::RequestLayout();
}

// Offsets count from the top on y, but Drive is given the distance from the bottom. In a group 200
// high with a top padding of 10, a child 40 long at offset 30 goes to 200 - 10 - 30 - 40 = 120.
void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float offset, float length) const {
    child.Drive(axis, axis == AXIS_X ? m_padding.left + offset : GetRect().Size().y - m_padding.top - offset - length,
                length);
}

float LayoutGroup::Room(Axis axis) const {
    return std::max(GetRect().Size()[axis] - m_padding.Total()[axis], 0.0f);
}

// Alignment points have y = 1 at the top, while children are placed from the top down, so y is
// turned round: top gives 0, bottom gives 1.
float LayoutGroup::LeadingShare(Axis axis) const {
    const Vec2 point = AlignmentPoint(m_alignment);
    return axis == AXIS_X ? point.x : 1.0f - point.y;
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    type.Field("spacing", &LinearLayoutGroup::m_spacing);
    type.Field("stretch", &LinearLayoutGroup::m_stretch);
}

float LinearLayoutGroup::PreferredLength(Axis axis) const {
    float length = 0.0f;
    float gap = 0.0f;
    ForEachMember(*this, [&](const Member& member) {
        // The gap is 0 for the first member and the spacing for each later one: three members of
        // 50 with a spacing of 10 take 170. Across the line, the longest member decides.
        if (axis == m_along)
            length += std::exchange(gap, m_spacing) + member.BaseLength(axis);
        else
            length = std::max(length, member.Length(axis));
    });
    return length + GetPadding().Total()[axis];
}

void LinearLayoutGroup::Arrange(Axis axis) const {
    if (axis == m_along)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

void LinearLayoutGroup::ArrangeAlong() const {
    float flexible = 0.0f;
    float squeezable = 0.0f;
    ForEachMember(*this, [&](const Member& member) {
        flexible += member.flexible;
        if (!member.HasOwnLength(m_along)) squeezable += member.BaseLength(m_along);
    });

    // Room left over goes to the flexible children; a shortfall is taken from those sized by their content.
    const float spare = Room(m_along) + GetPadding().Total()[m_along] - PreferredLength(m_along);
    // Room of 60 shared by children with flexible 1 and 2 gives them 20 and 40.
    const float perShare = flexible > 0.0f ? std::max(spare, 0.0f) / flexible : 0.0f;
    // If 30 are missing and the content-sized children want 120, each shrinks to 0.75 of its
    // length. The clamp stops them at 0 when the shortfall is larger, and at full length when
    // there is room to spare.
    const float squeeze = squeezable > 0.0f ? Clamp01(1.0f + spare / squeezable) : 1.0f;

    // Alignment matters only without flexible children, as these use up all the spare room.
    float offset = flexible > 0.0f ? 0.0f : std::max(spare, 0.0f) * LeadingShare(m_along);
    ForEachMember(*this, [&](const Member& member) {
        const float length =
            member.BaseLength(m_along) * (member.HasOwnLength(m_along) ? 1.0f : squeeze) + member.flexible * perShare;
        PlaceChild(member.rect, m_along, offset, length);
        offset += length + m_spacing;
    });
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) const {
    const float room = Room(axis);
    ForEachMember(*this, [&](const Member& member) {
        // A size of its own wins even if it exceeds the room; the child then sticks out on the
        // side or sides that the alignment leaves.
        const float length = member.HasOwnLength(axis) ? member.Length(axis)
                             : m_stretch               ? room
                                                       : std::min(member.Length(axis), room);
        PlaceChild(member.rect, axis, (room - length) * LeadingShare(axis), length);
    });
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    type.Field("cellSize", &GridLayoutGroup::m_cellSize);
    type.Field("spacing", &GridLayoutGroup::m_spacing);
    type.Field("columns", &GridLayoutGroup::m_columns);
}

// Rows are rounded up: 7 members in 3 columns need (7 + 2) / 3 = 3. At least one column is
// assumed, as the count is divided by.
int GridLayoutGroup::Cells(Axis axis) const {
    const int columns = std::max(m_columns, 1);
    if (axis == AXIS_X) return columns;
    int members = 0;
    ForEachMember(*this, [&](const Member&) { ++members; });
    return (members + columns - 1) / columns;
}

float GridLayoutGroup::PreferredLength(Axis axis) const {
    // The last cell has no spacing behind it, so 3 cells of 64 with a spacing of 10 take 212.
    // Without members this goes negative, hence the maximum below.
    const float cells = Cells(axis) * (m_cellSize[axis] + m_spacing[axis]) - m_spacing[axis];
    return std::max(cells, 0.0f) + GetPadding().Total()[axis];
}

void GridLayoutGroup::Arrange(Axis axis) const {
    const int cells = Cells(axis);
    // A grid without members has no rows, and the room is divided by the number of cells below.
    if (cells == 0) return;
    // One extra spacing, because a pitch includes the gap behind its cell. With a cell width of 0,
    // a room of 310, a spacing of 10 and 4 columns, the pitch is 320 / 4 = 80 and each cell is 70
    // wide.
    const float room = Room(axis) + m_spacing[axis];
    const float pitch = m_cellSize[axis] > 0.0f ? m_cellSize[axis] + m_spacing[axis] : room / cells;
    const float start = (room - cells * pitch) * LeadingShare(axis);

    const int columns = Cells(AXIS_X);
    int index = 0;
    ForEachMember(*this, [&](const Member& member) {
        // Members fill a row from the left before the next row starts below it.
        const int cell = axis == AXIS_X ? index % columns : index / columns;
        PlaceChild(member.rect, axis, start + cell * pitch, pitch - m_spacing[axis]);
        ++index;
    });
}

}
