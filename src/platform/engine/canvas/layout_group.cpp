/*
 * Sizes and places the children of a row, a column or a grid. The content queries only measure
 * what the children want; Arrange measures again within the group's real size and writes the
 * result to each child through Place. Widths are settled before heights, because a child's height
 * may depend on its width. The items are built afresh for each pass, so no measurement is kept
 * between them.
 */
#include "platform/engine/canvas/layout_group.hpp"

namespace gw {
namespace {

Sizer::Flex FlexOf(const Object& object) {
    return object.GetSizer() ? object.GetSizer()->GetFlex() : Sizer::Flex::Stretchy;
}

// Relies on the order of Flex: width needs at least Stretchy, height needs Elastic. An object
// without a sizer counts as Stretchy, so only its width gives way.
bool CanSqueeze(const Object& object, int axis) {
    return IsOpen(object, axis) && FlexOf(object) >= (axis == 0 ? Sizer::Flex::Stretchy : Sizer::Flex::Elastic);
}

}  // namespace

void LayoutGroup::Configure(const Attributes& attributes) {
    // As a second component, on a button say, it leaves the drawing to the first.
    if (GetObject()->Get<Visual>() == this) Image::Configure(attributes);
    // Takes the place of any other sizer, where Image::Configure steps back. The limits are read
    // here as well because a second component skips that call.
    GetObject()->SetSizer(this);
    ReadSizeLimits(attributes);
    attributes.Read("gap", gap);
    padding.Read(attributes, "padding");
    attributes.Read("align", align,
                    {{"left", Align::Start},
                     {"top", Align::Start},
                     {"center", Align::Center},
                     {"right", Align::End},
                     {"bottom", Align::End},
                     {"stretch", Align::Stretch}});
    attributes.Read(
        "justify", justify,
        {{"start", Justify::Start}, {"center", Justify::Center}, {"end", Justify::End}, {"spread", Justify::Spread}});
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
    const std::vector<Object*>& children = GetObject()->ActiveChildren();
    std::vector<Item> items;
    items.reserve(children.size());
    for (Object* child : children) {
        // Floating children take no room and are not moved by the group.
        if (!child->flow.floats) items.push_back({child});
    }
    return items;
}

float LayoutGroup::Across(const Item& item, int axis, float wanted, float room) const {
    const Object& child = *item.object;
    // A given length stands, even if it is larger than the room.
    if (!IsOpen(child, axis)) return wanted;
    const Sizer* sizer = child.GetSizer();
    const bool asksToStretch = child.AnchorMin()[axis] != child.AnchorMax()[axis] || !sizer;
    // An anchor of 0.5 counts as no wish of the child's own, here as in AlignShare, so the group's
    // `align` decides.
    const bool follows = align == Align::Stretch && child.AnchorMin()[axis] == 0.5f && FlexOf(child) != Flex::Rigid;
    if (asksToStretch || follows) return std::clamp(room, 0.0f, sizer ? sizer->maxSize[axis] : unlimited);
    // With 300 wanted and room for 200, a Stretchy child gets a width of 200 but keeps a height of
    // 300.
    return CanSqueeze(child, axis) ? std::min(wanted, std::max(room, 0.0f)) : wanted;
}

float LayoutGroup::AlignShare(const Item& item, int axis) const {
    const float anchor = (item.object->AnchorMin()[axis] + item.object->AnchorMax()[axis]) / 2;
    // Anchors count up from the bottom but distances down from the top, so the vertical share is
    // turned round.
    if (anchor != 0.5f) return axis == 0 ? anchor : 1 - anchor;
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

float LayoutGroup::JustifyShare() const {
    // Spread counts as start, since its spare room goes between the items; a single item stays at
    // the start.
    return justify == Justify::Center ? 0.5f : justify == Justify::End ? 1 : 0;
}

void LayoutGroup::Place(const Item& item, Vec2 distance, Vec2 groupSize) const {
    Object& child = *item.object;
    const Vec2 span = (child.AnchorMax() - child.AnchorMin()) * groupSize;
    for (int axis : {0, 1}) {
        // Asked before the size is written, since that gives the side a length.
        const bool open = IsOpen(child, axis);
        // The size delta is what comes on top of the anchors' span: 200 wide in a group of 300
        // with anchors 0 and 1 gives -100.
        child.SetSizeDelta(WithAxis(child.SizeDelta(), axis, item.size[axis] - span[axis]));
        if (open) child.flow.lentSize[axis] = child.SizeDelta()[axis];
    }
    // In a group 300 high with a top padding of 10, an item 50 high at distance 20 has its bottom
    // at 220.
    const Vec2 bottomLeft{padding.left + distance.x, groupSize.y - padding.top - distance.y - item.size.y};
    child.SetPosition(bottomLeft + child.Pivot() * (item.size - span) - child.AnchorMin() * groupSize);
}

float LineGroup::ContentWidth() const {
    std::vector<Item> items = Items();
    for (Item& item : items) item.size.x = WantedWidth(*item.object);
    return Extent(items, 0) + padding.Total().x;
}

float LineGroup::ContentHeight(float width) const {
    return Extent(Measure(width - padding.Total().x), 1) + padding.Total().y;
}

void LineGroup::Arrange() {
    const Vec2 size = GetObject()->Size();
    const Vec2 inner = size - padding.Total();
    std::vector<Item> items = Measure(inner.x);
    if (axis == 1) {
        Distribute(items, inner.y);
    } else {
        for (Item& item : items) item.size.y = Across(item, 1, item.size.y, inner.y);
    }

    const int cross = 1 - axis;
    // What is left after growing and squeezing. It is negative if the items still do not fit, and
    // centred items then stick out at both ends.
    const float spare = inner[axis] - Extent(items, axis);
    const bool spreads = justify == Justify::Spread && items.size() > 1 && spare > 0;
    // Three items of 50 with gaps of 10 in 210 leave 40, so each step becomes 30 and the last item
    // ends at 210.
    const float step = gap[axis] + (spreads ? spare / static_cast<float>(items.size() - 1) : 0);
    Vec2 distance{0, 0};
    distance[axis] = spare * JustifyShare();
    for (const Item& item : items) {
        distance[cross] = (inner[cross] - item.size[cross]) * AlignShare(item, cross);
        Place(item, distance, size);
        distance[axis] += item.size[axis] + step;
    }
}

std::vector<LayoutGroup::Item> LineGroup::Measure(float innerWidth) const {
    std::vector<Item> items = Items();
    for (Item& item : items) {
        const float wanted = WantedWidth(*item.object);
        item.size.x = axis == 0 ? wanted : Across(item, 0, wanted, innerWidth);
    }
    // Sharing out a row needs every width first, and the heights below need the final widths.
    if (axis == 0) Distribute(items, innerWidth);
    for (Item& item : items) item.size.y = WantedHeight(*item.object, item.size.x);
    return items;
}

void LineGroup::Distribute(std::vector<Item>& items, float room) const {
    float growth = 0;
    float squeezable = 0;
    for (Item& item : items) {
        growth += item.object->flow.grow;
        // A growing item gives up its content's length before the spare room is measured. Beside a
        // fixed 100 in 300 without gaps, growers of 1 and 3 get 50 and 150.
        if (item.object->flow.grow > 0) item.size[axis] = 0;
        if (CanSqueeze(*item.object, axis)) squeezable += item.size[axis];
    }
    const float spare = room - Extent(items, axis);
    for (Item& item : items) {
        if (spare > 0 && growth > 0) {
            item.size[axis] += spare * item.object->flow.grow / growth;
        } else if (spare < 0 && squeezable > 0 && CanSqueeze(*item.object, axis)) {
            // Open items of 100 and 200 in room for 240 shrink by the same factor, 0.8, to 80 and
            // 160. The floor of 0 holds when the other items alone overfill the room.
            item.size[axis] *= std::max(0.0f, 1 + spare / squeezable);
        }
    }
}

float LineGroup::Extent(const std::vector<Item>& items, int along) const {
    if (items.empty()) return 0;
    float extent = along == axis ? gap[axis] * static_cast<float>(items.size() - 1) : 0;
    for (const Item& item : items) {
        extent = along == axis ? extent + item.size[along] : std::max(extent, item.size[along]);
    }
    return extent;
}

void Grid::Configure(const Attributes& attributes) {
    LayoutGroup::Configure(attributes);
    // CellWidth divides by this count, so it must be at least 1.
    if (attributes.Read("columns", columns) && columns < 1) attributes.Reject("columns");
}

float Grid::ContentWidth() const {
    float widest = 0;
    for (const Item& item : Items()) widest = std::max(widest, WantedWidth(*item.object));
    // Three columns with a widest child of 80 and gaps of 10 make 260 before padding; CellWidth
    // turns that back into 80. Empty columns count too.
    return (widest + gap.x) * static_cast<float>(columns) - gap.x + padding.Total().x;
}

float Grid::ContentHeight(float width) const {
    float height = 0;
    for (const Line& line : Lines(CellWidth(width))) height += line.height + gap.y;
    // Takes off the gap after the last line; without lines, the maximum keeps that from going
    // below zero.
    return std::max(0.0f, height - gap.y) + padding.Total().y;
}

void Grid::Arrange() {
    const Vec2 size = GetObject()->Size();
    const float cellWidth = CellWidth(size.x);
    Vec2 corner{0, 0};
    for (Line& line : Lines(cellWidth)) {
        const int emptyCells = columns - static_cast<int>(line.items.size());
        // Only the last line can be short, and it shifts as a whole: one item of three centred,
        // with cells of 80 and gaps of 10, starts at 90.
        corner.x = static_cast<float>(emptyCells) * (cellWidth + gap.x) * JustifyShare();
        for (Item& item : line.items) {
            // Has to wait until now, as the line's height is known only once all its items are
            // measured.
            item.size.y = Across(item, 1, item.size.y, line.height);
            const Vec2 spare = Vec2{cellWidth, line.height} - item.size;
            Place(item, corner + spare * Vec2{AlignShare(item, 0), AlignShare(item, 1)}, size);
            corner.x += cellWidth + gap.x;
        }
        corner.y += line.height + gap.y;
    }
}

float Grid::CellWidth(float width) const {
    return (width - padding.Total().x + gap.x) / static_cast<float>(columns) - gap.x;
}

std::vector<Grid::Line> Grid::Lines(float cellWidth) const {
    std::vector<Line> lines;
    for (Item& item : Items()) {
        item.size.x = Across(item, 0, WantedWidth(*item.object), cellWidth);
        item.size.y = WantedHeight(*item.object, item.size.x);
        if (lines.empty() || std::ssize(lines.back().items) >= columns) lines.emplace_back();
        lines.back().items.push_back(item);
        lines.back().height = std::max(lines.back().height, item.size.y);
    }
    return lines;
}

}  // namespace gw
