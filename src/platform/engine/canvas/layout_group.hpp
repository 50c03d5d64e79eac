#pragma once

#include <vector>

#include "platform/engine/canvas/image.hpp"
#include "platform/engine/layout/attributes.hpp"

namespace gw {

/// Places and sizes its children in every frame, leaving their scale and rotation alone. Hidden children leave no
/// gap, and those with `floats` keep their own place. With a `picture` or a `color` it draws that behind them.
class LayoutGroup : public Image {
public:
    /// Start is the left or the top.
    enum class Align { Start, Center, End, Stretch };
    enum class Justify { Start, Center, End, Spread };

    /// `gap`
    Vec2 gap{0, 0};
    /// `padding`
    Insets padding;
    /// `align`: across the line. Stretch centres the children that have a size of their own.
    Align align = Align::Stretch;
    /// `justify`: along the line, when there is room to spare.
    Justify justify = Justify::Start;

    LayoutGroup() { fit = Fit::Stretch; }

    Flex GetFlex() const override { return Flex::Stretchy; }
    bool PlacesChildren() const override { return true; }

protected:
    struct Item {
        Object* object;
        Vec2 size{0, 0};
    };

    void Configure(const Attributes& attributes) override;

    std::vector<Item> Items() const;
    /// The length that a child takes of the room across a line.
    float Across(const Item& item, int axis, float wanted, float room) const;
    /// The share of the spare room across a line that goes before a child. An anchor off the centre overrides `align`.
    float AlignShare(const Item& item, int axis) const;
    float JustifyShare() const;
    /// Puts a child's top left corner at a distance right and down from inside the padding.
    void Place(const Item& item, Vec2 distance, Vec2 groupSize) const;
};

/// Children in one line. Those with `grow` share the length that the others leave.
class LineGroup : public LayoutGroup {
public:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange() override;

protected:
    explicit LineGroup(int axis) : axis(axis) {}

private:
    /// The children with their widths in a given room, and the heights that they want at those.
    std::vector<Item> Measure(float innerWidth) const;
    /// Grows or squeezes the children to a length.
    void Distribute(std::vector<Item>& items, float room) const;
    /// Side by side along the line, or the largest across it.
    float Extent(const std::vector<Item>& items, int along) const;

    int axis;
};

/// Left to right. Tag: `row`.
class Row : public LineGroup {
public:
    Row() : LineGroup(0) { align = Align::Center; }
};

/// Top to bottom. Tag: `column`.
class Column : public LineGroup {
public:
    Column() : LineGroup(1) {}
};

/// Rows of equally wide cells, each row as tall as its tallest child. `justify` places a short last row. Tag: `grid`.
class Grid : public LayoutGroup {
public:
    /// `columns`
    int columns = 3;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange() override;

protected:
    void Configure(const Attributes& attributes) override;

private:
    struct Line {
        std::vector<Item> items;
        float height = 0;
    };

    float CellWidth(float width) const;
    std::vector<Line> Lines(float cellWidth) const;
};

}  // namespace gw
