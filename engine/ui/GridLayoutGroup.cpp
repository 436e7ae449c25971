/*
 * Lays children out in equal cells through four calls that build on each other. The horizontal
 * input call collects the children and reports a width, and the vertical one turns the column
 * count into rows and a height. When no count is fixed, that second step reads the rectangle's
 * current width, so the width must be settled before it runs. SetLayoutHorizontal then only sizes
 * the children, and SetLayoutVertical places them on both axes. The setters ask for a new layout
 * only when a value really changes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace eng {

namespace {

// Rounds up so that a partly filled last line still counts: 7 children at 3 per line give (7 + 2)
// / 3 = 3 lines. A per of 0 or less gives 0 instead of dividing.
int CeilDiv(int count, int per) {
    return per > 0 ? (count + per - 1) / per : 0;
}

}  // namespace

void GridLayoutGroup::SetCellSize(Vec2 size) {
    if (size == cellSize_) return;
    cellSize_ = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vec2 spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    SetDirty();
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
    if (corner == startCorner_) return;
    startCorner_ = corner;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis axis) {
    if (axis == startAxis_) return;
    startAxis_ = axis;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    if (constraint == constraint_) return;
    constraint_ = constraint;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // Clamped before the comparison, so passing 0 while the count is already 1 changes nothing.
    // The count is later used as a divisor and needs to be at least 1.
    count = std::max(count, 1);
    if (count == constraintCount_) return;
    constraintCount_ = count;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call refreshes RectChildren, so it has to come before the count is read; the later
    // passes reuse that list.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 children have a root of about 3.16, so 4 columns are
        // preferred.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = Padding().Horizontal();
    // Each column brings one gap, and the last gap is taken off again. With cells 100 wide,
    // spacing 10 and padding 20 in total, 3 columns need 20 + 330 - 10 = 340.
    const auto width = [&](int columns) {
        return pad + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int rows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        const float width = rectTransform().Size().x;
        // One gap is added to the free width because n cells have only n - 1 gaps: 320 units with
        // cells of 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps a rounding error
        // from turning an exact fit into one column fewer. At least one column is used even if it
        // doesn't fit.
        const int columns = std::max(
            1, static_cast<int>(std::floor((width - Padding().Horizontal() + spacing_.x + 0.001f) /
                                           (cellSize_.x + spacing_.x))));
        rows = CeilDiv(count, columns);
    }
    const float height =
        Padding().Vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    // Minimum and preferred height are the same, since the rows are already settled by the width
    // or the constraint.
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*>& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only, in the horizontal pass; positions follow in the vertical one (they
        // need the rows, which depend on the width).
        for (RectTransform* child : children) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // The clamps below use count as their upper bound, which must not fall under their lower bound
    // of 1.
    if (count == 0) return;
    const Vec2 size = rectTransform().Size();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        // Otherwise the children fit in one row and cellsY keeps its starting value of 1.
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        const auto fit = [](float space, float padding, float cell, float gap) {
            if (cell + gap <= 0) return INT_MAX;
            return std::max(
                1, static_cast<int>(std::floor((space - padding + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(size.x, Padding().Horizontal(), cellSize_.x, spacing_.x);
        cellsY = fit(size.y, Padding().Vertical(), cellSize_.y, spacing_.y);
    }
    // Splits the corner's number into two flags, right (1) and lower (1), so this depends on the
    // enum's values: LowerLeft is 2, which gives cornerX 0 and cornerY 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis = 0, actualX = 0, actualY = 0;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // The block is cut down to the cells in use, so that alignment works on what is visible: 2
        // children in a row with room for 5 make a block 2 cells wide, and centring centres those
        // two.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    const Vec2 required{
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    const Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = 0, y = 0;
        if (startAxis_ == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Starting from the right or the bottom mirrors the index inside the block. With 3 columns
        // filled by rows, child 3 is at x 0, y 1; from the right its x becomes 3 - 1 - 0 = 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[i], 0,
                          start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                          cellSize_.x);
        SetChildAlongAxis(*children[i], 1,
                          start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                          cellSize_.y);
    }
}

}  // namespace eng
