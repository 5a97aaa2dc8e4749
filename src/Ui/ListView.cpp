#include "Ui/ListView.h"

#include <numeric>

namespace rovane {

ListView::ListView(Qt::Orientation axis) : ScrollView(axis) {
    connect(this, &ScrollView::scrolled, this, &ListView::tile);
}

void ListView::setSections(std::vector<ListSection> sections) {
    // A row keeps its view if it stays in sight, so that a finger or a picture on it is not disturbed.
    auto previous = std::exchange(shown_, {});
    sections_ = std::move(sections);
    geometry_ = ListGeometry(sections_, headerLength_, !isVertical());
    for (const ListPosition position : geometry_.positionsBetween(offset(), offset() + viewportLength())) {
        if (const auto entry = previous.extract(position))
            show(position, entry.mapped());
    }
    for (const auto& [position, shown] : previous)
        recycle(shown);
    setContentLength(geometry_.end());
    tile();
    emit sectionsChanged();
}

void ListView::refillCells() {
    for (const auto& [position, shown] : std::exchange(shown_, {}))
        show(position, shown);
}

int ListView::rowCount() const {
    return std::transform_reduce(sections_.begin(), sections_.end(), 0, std::plus(),
                                 std::mem_fn(&ListSection::count));
}

void ListView::replaceHeaderView(View* view, double length) {
    if (View* old = std::exchange(headerView_, view))
        old->dispose();
    setHeaderLength(length);
}

void ListView::setHeaderLength(double length) {
    headerLength_ = length;
    geometry_ = ListGeometry(sections_, headerLength_, !isVertical());
    setContentLength(geometry_.end());
    layoutNow();
}

View* ListView::cellAt(ListPosition position) const {
    const auto found = shown_.find(position);
    return found == shown_.end() ? nullptr : found->second.view;
}

QRect ListView::frameAt(ListPosition position) const {
    QRectF frame = geometry_.frameAt(position, isVertical() ? width() : height());
    if (pinsHeaders_ && position.row == ListPosition::kHeader) {
        const double lowest = geometry_.sectionEnd(position.section) - frame.height();
        frame.moveTop(std::max(frame.top(), std::min(offset() + leadingInset(), lowest)));
    }
    // Edges are rounded, not sizes, so that neighbours meet.
    const QRect edges(frame.topLeft().toPoint(), frame.bottomRight().toPoint() - QPoint(1, 1));
    return isVertical() ? edges : QRect(edges.topLeft().transposed(), edges.size().transposed());
}

std::optional<ListPosition> ListView::positionAt(QPoint point) const {
    for (const auto& [position, shown] : shown_) {
        if (position.row >= 0 && shown.view->frame().contains(point))
            return position;
    }
    return std::nullopt;
}

void ListView::scrollToRow(ListPosition position, bool animated) {
    scrollTo(geometry_.frameAt(position, 0).top() - leadingInset(), animated);
}

void ListView::layoutChildren() {
    ScrollView::layoutChildren();
    if (headerView_) {
        headerView_->setVisible(headerLength_ > 0);
        if (isVertical())
            place(headerView_).top().height(headerLength_).fillWidth();
        else
            place(headerView_).left().width(headerLength_).fillHeight();
    }
    tile();
}

void ListView::tile() {
    const auto wanted = geometry_.positionsBetween(offset(), offset() + viewportLength());
    std::erase_if(shown_, [&](const auto& entry) {
        const bool gone = std::ranges::find(wanted, entry.first) == wanted.end();
        if (gone)
            recycle(entry.second);
        return gone;
    });
    for (const ListPosition position : wanted) {
        if (!shown_.contains(position))
            show(position);
        if (View* view = cellAt(position)) {
            view->setFrame(frameAt(position));
            if (pinsHeaders_ && position.row == ListPosition::kHeader)
                view->raise();
        }
    }
}

void ListView::show(ListPosition position, std::optional<Shown> reusable) {
    const CellSource source = sourceAt(position);
    if (reusable && reusable->kind != source.kind)
        recycle(*std::exchange(reusable, std::nullopt));
    if (!source.make)
        return;

    View* view = reusable ? reusable->view : obtain(source);
    shown_.insert_or_assign(position, Shown{view, source.kind});
    view->setFrame(frameAt(position));
    if (position.row >= 0) {
        const auto& selected = sections_[position.section].selected;
        view->onTap(selected ? Action([selected, position] { selected(position.row); }) : Action());
    }
    source.fill(*view, position.row >= 0 ? position.row : position.section);
    view->show();
}

void ListView::recycle(const Shown& shown) {
    shown.view->hide();
    spare_[shown.kind].push_back(shown.view);
}

View* ListView::obtain(const CellSource& source) {
    std::vector<View*>& spare = spare_[source.kind];
    if (spare.empty())
        return content()->adopt(source.make());
    View* view = spare.back();
    spare.pop_back();
    return view;
}

CellSource ListView::sourceAt(ListPosition position) const {
    const ListSection& section = sections_[position.section];
    if (position.row == ListPosition::kHeader)
        return section.header.view;
    if (position.row == ListPosition::kFooter)
        return section.footer.view;
    return section.cellsAt ? section.cellsAt(position.row) : section.cells;
}

}  // namespace rovane
