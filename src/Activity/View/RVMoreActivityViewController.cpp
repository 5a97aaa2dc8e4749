#include "Activity/View/RVMoreActivityViewController.h"

#include "Account/Model/UserTool.h"
#include "Activity/View/ActivityStyles.h"
#include "Common/Model/Links.h"
#include "Common/View/Palette.h"
#include "Common/View/RVRefreshHeader.h"
#include "Common/View/WebImageView.h"

namespace rovane {
namespace {

namespace looks = ActivityStyles::MoreActivities;

/// The date, and the blank after it, of "yyyy-MM-dd HH:mm:ss".
constexpr int kDateLength = 11;

class RVMoreActivityCell : public View {
public:
    RVMoreActivityCell() : View(Colors::surface) {
        bgImg_->setClipsToCorners(true);
        bgImg_->setCornerRadius(4);
    }

    void setModel(const RVMoreActivityModel& activity) {
        bgImg_->downloadImage(activity.icon, "activity_placeholder");
        actTitleLabel_->setText(activity.title);
        timeLabel_->setText(RVMoreActivityViewController::endText(activity.endTime));
        setAccessibleName(activity.title);
    }

protected:
    void layoutChildren() override {
        place(gap_).fillWidth().height(looks::gap).bottom();
        place(timeLabel_)
            .right(looks::activityInset)
            .width(width() / 2.0)
            .height(looks::titleHeight)
            .bottom(looks::gap);
        place(actTitleLabel_)
            .left(looks::activityInset)
            .leftOf(timeLabel_)
            .height(looks::titleHeight)
            .alignTop(timeLabel_);
        place(bgImg_).fillWidth(looks::activityInset).top(looks::pictureTop).above(timeLabel_);
        place(badgeImg_).size(70, 30).alignRight(bgImg_).alignTop(bgImg_);
    }

private:
    WebImageView* bgImg_ = add<WebImageView>();
    ImageView* badgeImg_ = add<ImageView>("ic_huodongzhongxin_hot");
    Label* actTitleLabel_ = add<Label>("", ActivityStyles::body);
    Label* timeLabel_ = add<Label>("", ActivityStyles::detail, Qt::AlignRight | Qt::AlignVCenter);
    View* gap_ = add<View>(Palette::listBackground);
};

}  // namespace

RVMoreActivityViewController::RVMoreActivityViewController() : RVBase2Controller(Palette::listBackground) {
    addBackTypeNavBar("活动中心");
    mainTbv_ = containerView()->add<RVBaseTableView>();
    mainTbv_->setBackground(Palette::listBackground);
    refresh_ = RVRefreshHeader::addTo(mainTbv_, [this] { refreshData(); });
    setSections();
    refreshData();
}

QString RVMoreActivityViewController::endText(const QString& endTime) {
    if (endTime.isEmpty())
        return {};
    // A time shorter than the server's usual form is shown as it came.
    if (endTime.size() < kDateLength)
        return endTime;
    return endTime.first(kDateLength) + "结束";
}

double RVMoreActivityViewController::getCellHeight(double listWidth) {
    return (listWidth - 2 * looks::activityInset) * looks::pictureAspect + looks::pictureTop - looks::gap +
           looks::titleHeight;
}

void RVMoreActivityViewController::layoutChildren() {
    RVBase2Controller::layoutChildren();
    place(mainTbv_).fill();
}

void RVMoreActivityViewController::refreshData() {
    mainTbv_->setEmptyType(EmptyType::Loading);
    UserTool::getADInfo({
        .owner = &load_,
        .success =
            [this](const Json& reply) {
                dataArr_.clear();
                for (RVMoreActivityModel& activity : listOf<RVMoreActivityModel>(reply["data"])) {
                    if (activity.canShow())
                        dataArr_.push_back(std::move(activity));
                }
                setSections();
                refresh_->endRefreshing();
                mainTbv_->setEmptyType(EmptyType::NoData);
            },
        .error = [this](const Json&) { failed(EmptyType::DataError); },
        .failure = [this] { failed(EmptyType::NetError); },
    });
}

void RVMoreActivityViewController::failed(EmptyType reason) {
    // The cards shown before stay.
    refresh_->endRefreshing();
    mainTbv_->setEmptyType(reason);
}

void RVMoreActivityViewController::setSections() {
    mainTbv_->setSections({{
        .count = countOf(dataArr_),
        .rowLengthAt = [this](int) { return getCellHeight(mainTbv_->width()); },
        .cells = cellsOf<RVMoreActivityCell>(
            [this](RVMoreActivityCell& cell, int row) { cell.setModel(dataArr_[row]); }),
        .selected =
            [this](int row) {
                if (row >= countOf(dataArr_))
                    return;
                const RVMoreActivityModel& activity = dataArr_[row];
                Router::shared().open(pages::webPage, {activity.url, activity.title});
            },
    }});
}

}  // namespace rovane
