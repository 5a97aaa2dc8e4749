#include "User/View/RVRankView.h"

#include "Common/Model/Formats.h"
#include "Common/View/Palette.h"
#include "Common/View/RVBaseCell.h"
#include "Common/View/WebImageView.h"
#include "Ui/Label.h"
#include "User/View/UserStyles.h"

namespace rovane {
namespace {

namespace looks = UserStyles::Ranking;

constexpr int kPodiumPlaces = 3;
const std::array<QColor, kPodiumPlaces> kMedals{UserStyles::gold, UserStyles::silver, UserStyles::bronze};

QString scoreText(qint64 score) {
    return QString("贡献 %1").arg(getNumberFormat(score));
}

/// One place on the podium: the avatar in its medal's colour, the place, the name and the score.
class PodiumPlace : public View {
public:
    explicit PodiumPlace(int place)
        : place_(place),
          avatar_(add<WebImageView>()),
          badge_(add<Label>(QString::number(place + 1), UserStyles::podiumBadge, Qt::AlignCenter)) {
        const int side = avatarSide();
        avatar_->setCornerRadius(side / 2.0);
        avatar_->setClipsToCorners(true);
        avatar_->setBorder(kMedals[place], 2);
        badge_->setBackground(kMedals[place]);
        badge_->setCornerRadius(8);
        name_->setMaxLines(1);
    }

    void setModel(const RVDyListModel* model) {
        setVisible(model);
        if (!model)
            return;
        avatar_->downloadImage(model->avatar, "default_avatar");
        name_->setText(model->nickname);
        score_->setText(scoreText(model->score));
    }

protected:
    void layoutChildren() override {
        const int side = avatarSide();
        place(avatar_).size(side, side).centerX().top(place_ == 0 ? 8 : 24);
        place(badge_).size(16, 16).centerXOn(avatar_).top(avatar_->geometry().bottom() - 8);
        place(name_).fillWidth(4).below(avatar_, 12).height(18);
        place(score_).fillWidth(4).below(name_, 2).height(16);
    }

private:
    int avatarSide() const { return place_ == 0 ? looks::firstAvatar : looks::otherAvatar; }

    int place_;
    WebImageView* avatar_;
    Label* badge_;
    Label* name_ = add<Label>(QString(), UserStyles::podiumName, Qt::AlignHCenter);
    Label* score_ = add<Label>(QString(), UserStyles::scoreDetail, Qt::AlignHCenter);
};

}  // namespace

/// The first three, the first in the middle.
class RankPodium : public View {
public:
    RankPodium() : View(Colors::surface) {
        for (int place = 0; place < kPodiumPlaces; ++place)
            places_[place] = add<PodiumPlace>(place);
    }

    void setModels(const std::vector<RVDyListModel>& first) {
        for (int place = 0; place < kPodiumPlaces; ++place)
            places_[place]->setModel(place < countOf(first) ? &first[place] : nullptr);
    }

protected:
    void layoutChildren() override {
        const int third = width() / 3;
        place(places_[1]).left(0).width(third).fillHeight();
        place(places_[0]).left(third).width(third).fillHeight();
        place(places_[2]).left(2 * third).width(third).fillHeight();
    }

private:
    std::array<PodiumPlace*, kPodiumPlaces> places_{};
};

namespace {

/// A place from the fourth on.
class RankRow : public RVBaseCell {
public:
    RankRow() {
        avatar_->setCornerRadius(looks::rowAvatar / 2.0);
        avatar_->setClipsToCorners(true);
    }

    void setModel(const RVDyListModel& model, int place) {
        place_->setText(QString::number(place));
        avatar_->downloadImage(model.avatar, "default_avatar");
        name_->setText(model.nickname);
        score_->setText(scoreText(model.score));
    }

protected:
    void layoutChildren() override {
        RVBaseCell::layoutChildren();
        place(place_).size(30, 20).left(10).centerY();
        place(avatar_).size(looks::rowAvatar, looks::rowAvatar).rightOf(place_, 6).centerY();
        place(score_).size(110, 20).right(15).centerY();
        place(name_).rightOf(avatar_, 10).leftOf(score_, 8).fillHeight();
    }

private:
    Label* place_ = add<Label>(QString(), UserStyles::rankPlace, Qt::AlignCenter);
    WebImageView* avatar_ = add<WebImageView>();
    Label* name_ = add<Label>(QString(), UserStyles::rankName);
    Label* score_ = add<Label>(QString(), UserStyles::rowDetail, Qt::AlignRight);
};

}  // namespace

RVRankView::RVRankView() : View(Colors::surface) {}

void RVRankView::setHeaderArr(std::optional<std::vector<RVDyListModel>> first) {
    showsPodium_ = first.has_value();
    headerArr_ = first.value_or(std::vector<RVDyListModel>{});
    tbv_->setEmptyType(headerArr_.empty() ? EmptyType::NoData : EmptyType::Blank);
    reload();
}

void RVRankView::setTargetArr(std::vector<RVDyListModel> others) {
    targetArr_ = std::move(others);
    reload();
}

void RVRankView::reload() {
    ListSection section{
        .count = countOf(targetArr_),
        .rowLength = looks::rowHeight,
        .cells = cellsOf<RankRow>(
            [this](RankRow& row, int index) { row.setModel(targetArr_[index], index + kPodiumPlaces + 1); }),
    };
    if (showsPodium_ && !headerArr_.empty()) {
        section.header = {
            .length = looks::podiumHeight,
            .view = cellsOf<RankPodium>([this](RankPodium& podium, int) { podium.setModels(headerArr_); })};
    }
    tbv_->setSections({section});
}

void RVRankView::layoutChildren() {
    place(tbv_).fill();
}

}  // namespace rovane
