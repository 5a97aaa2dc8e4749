#include "Home/View/HomeRoomGameView.h"

#include "Common/Model/Formats.h"
#include "Home/View/HomeStyles.h"
#include "Ui/Screen.h"

namespace rovane {
namespace {

namespace looks = HomeStyles::GameRoomTile;

QString onlineText(const RVRoomItem& room) {
    return getNumberFormat(integerValue(room.online));
}

}  // namespace

double coverHeight() {
    const QSize screen = Screen::current().size();
    return std::min(screen.width(), screen.height()) * 90.0 / 320.0;
}

QSizeF gridTileSize(double belowCover) {
    return {Screen::current().width() * 0.5 - 1.5, coverHeight() + belowCover};
}

HomeRoomGameView::HomeRoomGameView() : View(Colors::surface) {
    avatar_->setCornerRadius(looks::avatarSize / 2.0);
    showLocation(false);
}

void HomeRoomGameView::setData(const RVRoomItem& room) {
    data_ = room;
    imageView_->downloadImage(room.spic, "default_room");
    avatar_->downloadImage(room.avatar.isEmpty() ? QString() : room.avatar + "-medium", "default_avatar");
    titleLabel_->setText(room.title);
    onlineLabel_->setText(onlineText(room));
    nameLabel_->setText(room.nickname);
    gender_->setPicture(room.gender == 2 ? "room_gender_male" : "room_gender_female");
    locationLabel_->setText(room.location);
    setAccessibleName(room.nickname);
    setNeedsLayout();
}

void HomeRoomGameView::showLocation(bool shows) {
    locationIcon_->setVisible(shows);
    locationLabel_->setVisible(shows);
}

void HomeRoomGameView::layoutChildren() {
    place(avatar_).size(looks::avatarSize, looks::avatarSize).left(12).bottom(15);
    place(imageView_).fillWidth().top().above(avatar_, 10);
    place(shade_).fillWidth().alignBottom(imageView_).height(looks::shadeHeight);
    place(onlineLabel_).right(7).alignBottom(imageView_, 2).height(20);
    place(onlineIcon_).size(9, 10).leftOf(onlineLabel_, 3).centerYOn(onlineLabel_);
    place(locationIcon_).size(7, 10).left(7).centerYOn(onlineLabel_);
    place(locationLabel_)
        .rightOf(locationIcon_, 5)
        .leftOf(onlineIcon_, 6)
        .alignBottom(onlineLabel_)
        .height(20);
    place(gender_).size(14, 14).alignRight(avatar_, -2).alignBottom(avatar_);
    place(titleLabel_).rightOf(avatar_, 10).right(8).alignBottom(avatar_).height(13);
    place(nameLabel_).rightOf(avatar_, 10).right(8).above(titleLabel_, 3).height(17);
}

HomeRoomRecView::HomeRoomRecView() : View(Colors::surface) {}

void HomeRoomRecView::setData(const RVRoomItem& room) {
    cover_->downloadImage(room.bpic, "default_room");
    titleLabel_->setText(room.title);
    nameLabel_->setText(room.nickname);
    onlineLabel_->setText(onlineText(room));
    setAccessibleName(room.nickname);
    setNeedsLayout();
}

void HomeRoomRecView::layoutChildren() {
    place(onlineLabel_).right(8).bottom().height(looks::lineHeight);
    place(onlineIcon_).size(11, 11).leftOf(onlineLabel_, 3).centerYOn(onlineLabel_);
    place(nameLabel_).left(8).leftOf(onlineIcon_, 6).alignBottom(onlineLabel_).height(looks::lineHeight);
    place(cover_).fillWidth().top().height(height() - looks::lineHeight);
    place(shade_).fillWidth().alignBottom(cover_).height(looks::shadeHeight);
    place(titleLabel_).fillWidth(8).alignBottom(cover_).height(looks::shadeHeight);
}

LocationPill::LocationPill(const QString& picture) : Button("火星", HomeStyles::pill) {
    setPicture(picture);
    setPicturePosition(PicturePosition::Left, 3);
    setFill(Colors::black(0.5));
    setCornerRadius(8);
    setPadding(6);
    setTouchPolicy(TouchPolicy::Ignores);
}

EntertainBaibianRecCell::EntertainBaibianRecCell() : View(Colors::surface) {}

void EntertainBaibianRecCell::setData(const RVRoomItem& room) {
    avatar_->downloadImage(room.avatar.isEmpty() ? QString() : room.avatar + "-sbig", "default_baibian");
    location_->setTitle(room.location);
    nameLabel_->setText(room.nickname);
    shade_->setVisible(!room.nickname.isEmpty());
    setAccessibleName(room.nickname);
    setNeedsLayout();
}

void EntertainBaibianRecCell::layoutChildren() {
    place(avatar_).fill();
    place(shade_).fillWidth().bottom().height(looks::shadeHeight);
    place(nameLabel_).fillWidth(6).alignBottom(shade_).height(looks::shadeHeight);
    place(location_).height(16).maxWidth(80).top(5).right(5);
}

EntertainZarireCell::EntertainZarireCell() : View(Colors::pageBackground) {
    smallAvatar_->setCornerRadius(15.5);
    onlineLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void EntertainZarireCell::setData(const RVRoomItem& room) {
    const bool hasAvatar = !room.avatar.isEmpty();
    bigAvatar_->downloadImage(hasAvatar ? room.avatar + "-sbig" : QString(), "default_zarire");
    smallAvatar_->downloadImage(hasAvatar ? room.avatar + "-medium" : QString(), "default_channel_icon");
    nameLabel_->setText(room.nickname);
    onlineLabel_->setText(onlineText(room));
    location_->setTitle(room.location);
    titleLabel_->setText(room.title);
    setAccessibleName(room.nickname);
    setNeedsLayout();
}

void EntertainZarireCell::layoutChildren() {
    place(container_).fillWidth().top().bottom(8);
    // The container's children are placed in the container.
    place(smallAvatar_).size(31, 31).left(10).bottom(10);
    place(bigAvatar_).fillWidth().top().above(smallAvatar_, 10);
    place(shade_).fillWidth().alignBottom(bigAvatar_).height(looks::shadeHeight + 10);
    place(titleLabel_).fillWidth(10).alignBottom(bigAvatar_).height(looks::shadeHeight);
    place(location_).height(18).maxWidth(90).top(8).right(8);
    place(onlineLabel_).right(10).centerYOn(smallAvatar_).height(31);
    place(onlineIcon_).size(11, 11).leftOf(onlineLabel_, 3).centerYOn(smallAvatar_);
    place(nameLabel_).rightOf(smallAvatar_, 8).leftOf(onlineIcon_, 8).centerYOn(smallAvatar_).height(31);
}

}  // namespace rovane
