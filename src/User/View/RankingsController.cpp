#include "User/View/RankingsController.h"

#include "Account/Model/UserTool.h"
#include "Common/Model/Formats.h"
#include "Common/View/RVBaseCell.h"
#include "Common/View/WebImageView.h"
#include "Room/Model/RoomRoutes.h"
#include "User/View/UserStyles.h"

namespace rovane {
namespace {

namespace looks = UserStyles::Rankings;

/// A place of a leaderboard.
class RankCell : public RVBaseCell {
public:
    RankCell() {
        setSeparatorInset(64);
        avatar_->setCornerRadius(20);
        rank_->setBold();
    }

    void setPlace(const RVRankModel& place, int row, bool anchor) {
        static const std::array<const char*, 3> medals{"rank_first", "rank_second", "rank_third"};
        medal_->setVisible(row < 3);
        rank_->setVisible(row >= 3);
        if (row < 3)
            medal_->setPicture(medals[row]);
        rank_->setText(QString::number(row + 1));
        avatar_->downloadImage(place.avatar.isEmpty() ? QString() : place.avatar + "-medium",
                               "default_avatar");
        name_->setText(place.nickname);
        detail_->setText(place.detail);
        score_->setText(getNumberFormat(place.score));
        unit_->setText(anchor ? "本周收礼" : "本周贡献");
        setAccessibleName(place.nickname);
        setNeedsLayout();
    }

protected:
    void layoutChildren() override {
        RVBaseCell::layoutChildren();
        place(medal_).size(26, 26).left(14).centerY();
        place(rank_).width(26).left(14).fillHeight();
        place(avatar_).size(40, 40).left(50).centerY();
        place(score_).right(14).top(13).height(20);
        place(unit_).right(14).below(score_, 2).height(14);
        const int right = std::max(score_->width(), unit_->width()) + 24;
        place(name_).rightOf(avatar_, 10).right(right).top(13).height(20);
        place(detail_).rightOf(avatar_, 10).right(right).below(name_, 2).height(14);
    }

private:
    ImageView* medal_ = add<ImageView>();
    Label* rank_ = add<Label>("", UserStyles::rankingPlace, Qt::AlignCenter);
    WebImageView* avatar_ = add<WebImageView>();
    Label* name_ = add<Label>("", UserStyles::rowTitle);
    Label* detail_ = add<Label>("", UserStyles::rowDetail);
    Label* score_ = add<Label>("", UserStyles::score, Qt::AlignRight);
    Label* unit_ = add<Label>("", UserStyles::scoreDetail, Qt::AlignRight);
};

}  // namespace

RankingsController::RankingsController() {
    addBackTypeNavBar("排行榜");
    segmentView_->setBackground(Colors::surface);
    segmentView_->setTitles({"主播榜", "土豪榜"});
    contentView_->setPages(countOf(lists_), [this](int index) {
        auto list = std::make_unique<RVBaseTableView>();
        lists_[index] = list.get();
        RVRefreshHeader::addTo(list.get(), [this] { load(); });
        fill(index);
        return list;
    });
    segmentView_->attachTo(contentView_);
}

void RankingsController::layoutChildren() {
    RVBase2Controller::layoutChildren();
    place(segmentView_).fillWidth().top().height(Metrics::barHeight);
    place(contentView_).fillWidth().below(segmentView_).bottom();
}

void RankingsController::viewDidLoad() {
    load();
}

void RankingsController::load() {
    const auto answered = [this](EmptyType state) {
        state_ = state;
        for (int index = 0; index < countOf(lists_); ++index)
            fill(index);
    };
    UserTool::getSubscAnchorList({
        .owner = &request_,
        .success =
            [this, answered](const Json& reply) {
                boards_ = RVLeaderboards::fromJson(reply["data"]);
                answered(EmptyType::NoData);
            },
        .error = [answered](const Json&) { answered(EmptyType::DataError); },
        .failure = [answered] { answered(EmptyType::NetError); },
    });
}

void RankingsController::fill(int index) {
    RVBaseTableView* list = lists_[index];
    if (!list)
        return;
    const bool anchors = index == 0;
    const std::vector<RVRankModel>* places = anchors ? &boards_.anchors : &boards_.spenders;
    list->setEmptyType(state_);
    list->setSections({{
        .count = countOf(*places),
        .rowLength = looks::rowHeight,
        .cells = cellsOf<RankCell>(
            [places, anchors](RankCell& cell, int row) { cell.setPlace((*places)[row], row, anchors); }),
        .selected =
            [places, anchors](int row) {
                if (anchors && !(*places)[row].roomId.isEmpty())
                    enterRoom(RVRoomItem{{.ID = (*places)[row].roomId}});
            },
    }});
    if (state_ != EmptyType::Loading)
        list->findChild<RVRefreshHeader*>()->endRefreshing();
}

}  // namespace rovane
