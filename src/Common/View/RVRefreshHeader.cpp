#include "Common/View/RVRefreshHeader.h"

#include "Ui/ImageView.h"

namespace rovane {

namespace looks = Styles::RefreshHeader;

RVRefreshHeader* RVRefreshHeader::addTo(ScrollView* list, Action refresh) {
    auto* header = list->add<RVRefreshHeader>(list, std::move(refresh));
    header->lower();
    return header;
}

RVRefreshHeader::RVRefreshHeader(ScrollView* list, Action refresh)
    : list_(list), refresh_(std::move(refresh)), arrow_(add<ImageView>("refresh_arrow")) {
    setTouchPolicy(TouchPolicy::Ignores);
    hide();
    connect(list, &ScrollView::scrolled, this, &RVRefreshHeader::follow);
    connect(list, &ScrollView::dragEnded, this, [this] {
        if (pulledDistance() >= looks::height)
            beginRefreshing();
    });
}

void RVRefreshHeader::beginRefreshing() {
    if (std::exchange(refreshing_, true))
        return;
    list_->holdOpen(looks::height);
    follow();
    callIfSet(refresh_);
}

void RVRefreshHeader::endRefreshing() {
    if (std::exchange(refreshing_, false))
        list_->holdOpen(0);
    follow();
}

void RVRefreshHeader::layoutChildren() {
    place(text_).centerX(14).centerY();
    place(arrow_).leftOf(text_, 8).centerY();
    place(spinner_).size(18, 18).centerOn(arrow_);
}

double RVRefreshHeader::pulledDistance() const {
    return -list_->offset() - list_->leadingInset();
}

void RVRefreshHeader::follow() {
    const double pulled = pulledDistance();
    setVisible(pulled > 0);
    if (pulled <= 0)
        return;
    const bool farEnough = pulled >= looks::height && list_->isDragging();
    setFrame({0, qRound(-list_->offset()) - looks::height, list_->width(), looks::height});
    setOpacity(pulled / looks::height);
    text_->setText(refreshing_ ? "正在刷新…" : farEnough ? "松开立即刷新" : "下拉可以刷新");
    spinner_->setVisible(refreshing_);
    arrow_->setVisible(!refreshing_);
    arrow_->setRotation(farEnough ? 180 : 0);
}

}  // namespace rovane
