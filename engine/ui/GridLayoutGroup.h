#pragma once
// GridLayoutGroup: children in cells of one size, row by row (or column by column).
//
// Every laid-out child (active children only) gets the cell size and is anchored to the
// group's top-left corner. Cells are spacing apart inside the padding. The grid fills from
// its start corner along its start axis; with a constraint the number of columns (or rows)
// is fixed, otherwise as many fit as the rectangle allows. The block of cells is placed in
// the rectangle by the child alignment.
//
// Sizes it reports: width for its columns (the constraint's, else the square root of the
// count as the preferred and one as the minimum), height for the rows that the width (or the
// constraint) makes -- so a ContentSizeFitter grows the grid with its children.
// Main-thread use only.

#include "engine/ui/LayoutGroup.h"

namespace eng {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing);
    // The getters stay beside their setters: they read the settings back.
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner);
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis);
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint);
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count);  // at least 1

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

  private:
    void SetCellsAlongAxis(int axis);

    Vec2 cellSize_{100, 100};
    Vec2 spacing_{};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace eng
