#include "Common/View/RVBaseTableView.h"

namespace rovane {

RVEmptyConfig::State RVEmptyConfig::stateFor(EmptyType type) const {
    switch (type) {
    case EmptyType::Loading:
        return loading;
    case EmptyType::DataError:
        return dataError;
    case EmptyType::NoData:
        return noneData;
    case EmptyType::NetError:
        return netError;
    case EmptyType::Blank:
        break;
    }
    return {};
}

RVBaseTableView::RVBaseTableView() {
    emptyView_->setTouchPolicy(TouchPolicy::Ignores);
    text_->setMaxLines(3);
    connect(this, &ListView::sectionsChanged, this, &RVBaseTableView::refreshEmptyView);
    connect(this, &ScrollView::scrolled, this, [this](double offset) {
        emptyView_->setTranslation({0, -qRound(offset)});
    });
    refreshEmptyView();
}

void RVBaseTableView::setConfig(RVEmptyConfig config) {
    config_ = std::move(config);
    refreshEmptyView();
}

void RVBaseTableView::setEmptyType(EmptyType type) {
    emptyType_ = type;
    refreshEmptyView();
}

void RVBaseTableView::layoutChildren() {
    ListView::layoutChildren();
    place(emptyView_).fillWidth().top(headerLength()).bottom(leadingInset());
    // A low list, such as one in a panel, has room for neither the full picture nor the shift upwards.
    const double room = emptyView_->height();
    const double shift = room > 360 ? config_.offsetToCenterY : 0;
    const View* mark = emptyType_ == EmptyType::Loading ? static_cast<View*>(spinner_) : picture_;
    const QSize size = mark->sizeHint().boundedTo({width(), qRound(room * 0.5)});
    place(picture_).size(size.width(), size.height()).centerX().centerY(shift - 16);
    place(spinner_).cover(picture_);
    place(text_).fillWidth(24).below(picture_, 10);
}

void RVBaseTableView::refreshEmptyView() {
    const RVEmptyConfig::State state = config_.stateFor(emptyType_);
    const bool loading = emptyType_ == EmptyType::Loading;
    spinner_->setPicture(config_.loading.image);
    spinner_->setVisible(loading);
    picture_->setPicture(loading ? QString() : state.image);
    text_->setText(state.text);
    emptyView_->setVisible(rowCount() == 0);
    setNeedsLayout();
}

}  // namespace rovane
