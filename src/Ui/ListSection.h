#pragma once

#include "Ui/View.h"

#include <QMargins>

#include <typeindex>

namespace rovane {

/// How to make a list's views of one class, and how to fill one for a row. See `cellsOf`.
struct CellSource {
    std::type_index kind = typeid(void);
    std::function<std::unique_ptr<View>()> make;
    std::function<void(View&, int row)> fill;
};

/// Cells are recycled, so `fill` sets everything that differs between rows.
template <class Cell>
CellSource cellsOf(std::function<void(Cell&, int row)> fill = {}) {
    return {
        .kind = typeid(Cell),
        .make = [] { return std::make_unique<Cell>(); },
        .fill = [fill = std::move(fill)](View& view,
                                         int row) { callIfSet(fill, static_cast<Cell&>(view), row); },
    };
}

/// As above, with `wire` run once on each cell as it is made: the place to connect its signals. A
/// connection serves every row the cell will show, so what differs between rows comes with the signal.
template <class Cell>
CellSource cellsOf(std::function<void(Cell&)> wire, std::function<void(Cell&, int row)> fill) {
    CellSource source = cellsOf<Cell>(std::move(fill));
    source.make = [wire = std::move(wire)] {
        auto cell = std::make_unique<Cell>();
        wire(*cell);
        return cell;
    };
    return source;
}

/// A section's header or footer. Without a view it is a gap. Its `fill` gets the section's index.
struct Supplement {
    double length = 0;
    CellSource view;
};

/// Lengths run along the list: they are heights in a vertical list and widths in a horizontal one.
struct ListSection {
    int count = 0;
    /// Cells side by side; they share the list's breadth.
    int columns = 1;
    double rowLength = 44;
    /// For one-column sections whose rows differ.
    std::function<double(int row)> rowLengthAt;
    double columnSpacing = 0;
    double rowSpacing = 0;
    QMarginsF insets;
    Supplement header;
    Supplement footer;
    CellSource cells;
    /// For sections that mix classes of cell.
    std::function<CellSource(int row)> cellsAt;
    std::function<void(int row)> selected;
};

}  // namespace rovane
