#pragma once

#include "Ui/ListGeometry.h"
#include "Ui/ScrollView.h"

#include <map>

namespace rovane {

/// The one list: tables and grids, with views only for what is in sight.
///
///     list->setSections({{
///         .count = countOf(rooms_),
///         .cells = cellsOf<RoomCell>([this](RoomCell& cell, int row) { cell.setData(rooms_[row]); }),
///         .selected = [this](int row) { open(rooms_[row]); },
///     }});
///
/// The callbacks index the owner's data, so set the sections again whenever that data changes size.
class ListView : public ScrollView {
    Q_OBJECT

public:
    explicit ListView(Qt::Orientation axis = Qt::Vertical);

    void setSections(std::vector<ListSection> sections);
    /// Fills the views in sight again, when rows have changed but not their number or size.
    void refillCells();
    int rowCount() const;

    /// A view of the owner's that scrolls ahead of the sections. It is not recycled.
    template <class T>
    T* setHeaderView(std::unique_ptr<T> view, double length) {
        T* header = content()->adopt(std::move(view));
        replaceHeaderView(header, length);
        return header;
    }
    /// A length of 0 hides the header view.
    void setHeaderLength(double length);
    double headerLength() const { return headerLength_; }
    /// Keeps a section's header in sight for as long as its rows are.
    void setPinsHeaders(bool pins) { pinsHeaders_ = pins; }

    /// Null for a row that is out of sight.
    View* cellAt(ListPosition position) const;
    /// In the coordinates of `content()`.
    QRect frameAt(ListPosition position) const;
    /// The row in sight under a point of `content()`.
    std::optional<ListPosition> positionAt(QPoint point) const;
    void scrollToRow(ListPosition position, bool animated = false);

signals:
    void sectionsChanged();

protected:
    void layoutChildren() override;

private:
    struct Shown {
        View* view;
        std::type_index kind;
    };

    void replaceHeaderView(View* view, double length);
    void tile();
    void show(ListPosition position, std::optional<Shown> reusable = {});
    void recycle(const Shown& shown);
    View* obtain(const CellSource& source);
    CellSource sourceAt(ListPosition position) const;

    std::vector<ListSection> sections_;
    ListGeometry geometry_;
    std::map<ListPosition, Shown> shown_;
    std::unordered_map<std::type_index, std::vector<View*>> spare_;
    View* headerView_ = nullptr;
    double headerLength_ = 0;
    bool pinsHeaders_ = false;
};

}  // namespace rovane
