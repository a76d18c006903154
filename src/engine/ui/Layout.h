#pragma once

#include "engine/ui/UIElement.h"

namespace Engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Where in a rectangle the alignment lies, in 0..1 from the bottom left.
constexpr Vec2 AlignmentPoint(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    return {float(column) * 0.5f, 1.0f - float(row) * 0.5f};
}

/// A component that knows how much room its object's content wants.
class ILayoutContent {
public:
    /// Widths are settled first, so a height may depend on the rectangle's width.
    virtual float PreferredLength(Axis axis) const = 0;

protected:
    ~ILayoutContent() = default;
};

/// How a layout group treats this child. Without one, a child gets its own `size`, or on an axis where that is 0, what
/// its content wants.
class LayoutElement final : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    /// The child's share of the room left over along the group; it starts from its own `size`, whatever its content.
    float Flexible() const { return m_flexible; }
    /// The child keeps to its anchors.
    bool IgnoresLayout() const { return m_ignoreLayout; }

private:
    float m_flexible = 0.0f;
    bool m_ignoreLayout = false;
};

/// Sizes its object to its text or layout group, about the pivot.
class ContentSizeFitter final : public UIElement {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    void Fit(Axis axis) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool m_horizontal = false;
    bool m_vertical = false;
    float m_maxWidth = INFINITE;
};

struct Padding {
    static void Describe(Type<Padding>& type);

    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Places its object's active children.
class LayoutGroup : public UIElement, public ILayoutContent {
public:
    static void Describe(Type<LayoutGroup>& type);

    const Padding& GetPadding() const { return m_padding; }
    void SetPadding(const Padding& padding);

    virtual void Arrange(Axis axis) const = 0;

protected:
    /// Drives a child to `offset` from where the group starts: its left or its top, inside the padding.
    void PlaceChild(RectTransform& child, Axis axis, float offset, float length) const;
    /// Inside the padding.
    float Room(Axis axis) const;
    /// The share of unused room that goes before the children.
    float LeadingShare(Axis axis) const;

private:
    Padding m_padding;
    Alignment m_alignment = Alignment::TopLeft;
};

/// Lines its children up.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LinearLayoutGroup>& type);

    float PreferredLength(Axis axis) const override;
    void Arrange(Axis axis) const override;

protected:
    explicit LinearLayoutGroup(Axis along) : m_along(along) {}

private:
    void ArrangeAlong() const;
    void ArrangeAcross(Axis axis) const;

    Axis m_along;
    float m_spacing = 0.0f;
    bool m_stretch = true;  ///< Children without a size of their own across the line fill the group.
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(AXIS_X) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(AXIS_Y) {}
};

/// Puts its children into rows of equal cells. A cell width of 0 shares the group's width among the columns.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type);

    float PreferredLength(Axis axis) const override;
    void Arrange(Axis axis) const override;

private:
    int Cells(Axis axis) const;

    Vec2 m_cellSize{64.0f};
    Vec2 m_spacing;
    int m_columns = 1;
};

/// Lays out the object and its active descendants.
void LayOut(GameObject& root);

}
