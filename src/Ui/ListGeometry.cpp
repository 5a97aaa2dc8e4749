#include "Ui/ListGeometry.h"

namespace rovane {

ListGeometry::ListGeometry(const std::vector<ListSection>& sections, double start, bool transposed)
    : end_(start) {
    for (const ListSection& given : sections) {
        const QMarginsF& insets = given.insets;
        Section section{
            .count = given.count,
            .columns = std::max(given.columns, 1),
            .columnSpacing = given.columnSpacing,
            .rowSpacing = given.rowSpacing,
            .insets =
                transposed ? QMarginsF(insets.top(), insets.left(), insets.bottom(), insets.right()) : insets,
            .start = end_,
            .headerLength = given.header.length,
            .footerLength = given.footer.length,
        };
        const int rows = (section.count + section.columns - 1) / section.columns;
        double position = section.start + section.headerLength + section.insets.top();
        for (int row = 0; row < rows; ++row) {
            section.rowStarts.push_back(position);
            position += (given.rowLengthAt ? given.rowLengthAt(row) : given.rowLength) + section.rowSpacing;
        }
        section.rowStarts.push_back(position);
        end_ = section.end =
            position - (rows > 0 ? section.rowSpacing : 0) + section.insets.bottom() + section.footerLength;
        sections_.push_back(std::move(section));
    }
}

QRectF ListGeometry::frameAt(ListPosition position, double breadth) const {
    const Section& section = sections_[position.section];
    if (position.row == ListPosition::kHeader)
        return {0, section.start, breadth, section.headerLength};
    if (position.row == ListPosition::kFooter)
        return {0, section.end - section.footerLength, breadth, section.footerLength};

    const int row = position.row / section.columns;
    const int column = position.row % section.columns;
    const double pitch =
        (breadth - section.insets.left() - section.insets.right() + section.columnSpacing) / section.columns;
    return {section.insets.left() + column * pitch, section.rowStarts[row], pitch - section.columnSpacing,
            section.rowStarts[row + 1] - section.rowStarts[row] - section.rowSpacing};
}

std::vector<ListPosition> ListGeometry::positionsBetween(double from, double to) const {
    std::vector<ListPosition> positions;
    for (int index = 0; index < countOf(sections_); ++index) {
        const Section& section = sections_[index];
        if (section.end <= from || section.start >= to)
            continue;
        const auto& starts = section.rowStarts;
        const int firstRow =
            std::max(static_cast<int>(std::ranges::upper_bound(starts, from) - starts.begin()) - 1, 0);
        const int endRow = static_cast<int>(std::ranges::lower_bound(starts, to) - starts.begin());
        for (int item = firstRow * section.columns; item < std::min(endRow * section.columns, section.count);
             ++item)
            positions.push_back({index, item});
        if (section.footerLength > 0 && section.end - section.footerLength < to)
            positions.push_back({index, ListPosition::kFooter});
        if (section.headerLength > 0)
            positions.push_back({index, ListPosition::kHeader});
    }
    return positions;
}

}  // namespace rovane
