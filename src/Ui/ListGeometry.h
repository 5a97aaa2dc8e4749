#pragma once

#include "Ui/ListSection.h"

#include <compare>

namespace rovane {

struct ListPosition {
    static constexpr int kHeader = -1;
    static constexpr int kFooter = -2;

    int section = 0;
    int row = 0;

    auto operator<=>(const ListPosition&) const = default;
};

/// Where the parts of a list lie. It speaks of a vertical list; a horizontal one transposes the answers.
class ListGeometry {
public:
    ListGeometry() = default;
    ListGeometry(const std::vector<ListSection>& sections, double start, bool transposed);

    double end() const { return end_; }
    double sectionEnd(int section) const { return sections_[section].end; }
    QRectF frameAt(ListPosition position, double breadth) const;
    /// Everything that reaches into the stretch, and the header of each section that does.
    std::vector<ListPosition> positionsBetween(double from, double to) const;

private:
    struct Section {
        int count;
        int columns;
        double columnSpacing;
        double rowSpacing;
        QMarginsF insets;
        double start;
        double headerLength;
        double footerLength;
        double end;
        /// The start of each row, and of one more after the last.
        std::vector<double> rowStarts;
    };

    std::vector<Section> sections_;
    double end_ = 0;
};

}  // namespace rovane
