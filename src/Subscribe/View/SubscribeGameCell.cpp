#include "Subscribe/View/SubscribeGameCell.h"

#include "Common/Model/Formats.h"

namespace rovane {
namespace {

constexpr double kTextHeight = 58;
constexpr int kAvatarSize = 30;

double coverHeight() {
    return Metrics::screenShortSide * 90.0 / 320;
}

}  // namespace

double SubscribeGameCell::tileHeight() {
    return coverHeight() + kTextHeight;
}

SubscribeGameCell::SubscribeGameCell() : View(Qt::white) {
    cover_->setClipsToCorners(true);
    shade_->setGradient(Colors::black(0), Colors::black(0.5));
    avatar_->setCornerRadius(kAvatarSize / 2.0);
    avatar_->setClipsToCorners(true);
    online_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void SubscribeGameCell::setRoom(const RVRoomItem& room) {
    cover_->downloadImage(room.spic, "default_room");
    avatar_->downloadImage(room.avatar, "default_avatar");
    title_->setText(room.title);
    nickname_->setText(room.nickname);
    online_->setText(getNumberFormat(integerValue(room.online)));
    gender_->setPicture(room.gender == 1 ? "gender_female" : "gender_male");
    setAccessibleName(room.title);
    setNeedsLayout();
}

void SubscribeGameCell::layoutChildren() {
    place(cover_).fillWidth().top().height(coverHeight());
    place(shade_).fillWidth().bottom().height(26);
    place(online_).right(6).bottom().height(24).width(80);
    place(onlineIcon_).size(12, 12).right(6 + online_->sizeHint().width() + 3).centerYOn(online_);
    place(avatar_).size(kAvatarSize, kAvatarSize).left(6).below(cover_, (kTextHeight - kAvatarSize) / 2);
    place(title_).rightOf(avatar_, 8).right(8).alignTop(avatar_, -4).height(20);
    place(nickname_).alignLeft(title_).below(title_, 1).height(17).maxWidth(width() - 80);
    place(gender_).size(12, 12).rightOf(nickname_, 4).centerYOn(nickname_);
}

}  // namespace rovane
