#include "Search/View/SearchCells.h"

#include "Common/Model/CommonFunc.h"
#include "Common/Model/Formats.h"
#include "Search/View/SearchLook.h"
#include "Search/View/SearchStyles.h"

namespace rovane {
namespace {

namespace looks = SearchStyles::Cells;

QString mediumPicture(const QString& address) {
    return address.isEmpty() ? QString() : address + "-medium";
}

QString genderPicture(int gender) {
    return gender == 2 ? "room_gender_male" : "room_gender_female";
}

QString countText(const QString& count) {
    return getNumberFormat(integerValue(count));
}

}  // namespace

void SearchLiveView::setLiveModel(const SearchLiveModel& model) {
    liveModel_ = model;
    setData(model);
    titleLabel()->setStyledText(styled(model.atrributedTitle));
    nameLabel()->setStyledText(styled(model.atrributedNickname));
}

SearchVideoCell::SearchVideoCell() : View(Colors::surface) {
    imageView_->setClipsToCorners(false);
    gameLabel_->setBackground(Colors::accent);
}

void SearchVideoCell::setVideoModel(const SearchVideoModel& model) {
    imageView_->downloadImage(model.spic, "default_room");
    titleLabel_->setStyledText(styled(model.atrributedTitle));
    nameLabel_->setStyledText(styled(model.atrributedNickname));
    watchLabel_->setText(countText(model.playCount));
    gameLabel_->setVisible(!CommonFunc::isEmptyString(model.gameName));
    gameLabel_->setText(QString("  %1  ").arg(model.gameName));
    setAccessibleName(model.title);
    setNeedsLayout();
}

void SearchVideoCell::layoutChildren() {
    place(watchLabel_).right(5).bottom(5).height(20);
    place(watchIcon_).size(11, 11).leftOf(watchLabel_, 2).centerYOn(watchLabel_);
    place(nameLabel_).left(5).leftOf(watchIcon_, 13).centerYOn(watchLabel_).height(20);
    place(titleLabel_).alignLeft(nameLabel_).right().above(nameLabel_).height(20);
    place(imageView_).fillWidth().top().above(titleLabel_, 5);
    place(gameLabel_).alignRight(imageView_).alignTop(imageView_).height(20).maxWidth(imageView_->width());
}

SearchAnchorCell::SearchAnchorCell() {
    avatar_->setCornerRadius(16);
}

void SearchAnchorCell::setLiveModel(const SearchLiveModel& model) {
    avatar_->downloadImage(mediumPicture(model.avatar), "default_avatar");
    nameLabel_->setStyledText(styled(model.atrributedNickname));
    liveIcon_->setVisible(model.isLive());
    subscribeLabel_->setText(model.follows + " 订阅");
    setAccessibleName(model.nickname);
    setNeedsLayout();
}

void SearchAnchorCell::layoutChildren() {
    place(avatar_).size(32, 32).left(12).centerY();
    place(subscribeLabel_).right(10).fillHeight();
    place(nameLabel_)
        .rightOf(avatar_, 12)
        .fillHeight()
        .maxWidth(subscribeLabel_->x() - 37 - avatar_->frame().right() - 12);
    place(liveIcon_).size(27, 13).rightOf(nameLabel_, 6).centerY();
    setSeparatorInset(nameLabel_->x());
    RVBaseCell::layoutChildren();
}

SearchUnionAnchorCell::SearchUnionAnchorCell() : View(Colors::surface) {
    avatar_->setCornerRadius(29);
}

void SearchUnionAnchorCell::setData(const SearchLiveModel& model) {
    avatar_->downloadImage(mediumPicture(model.avatar), "default_avatar");
    gender_->setPicture(genderPicture(model.gender));
    nickName_->setStyledText(styled(model.atrributedNickname));
    follows_->setText(model.follows);
    setAccessibleName(model.nickname);
}

void SearchUnionAnchorCell::layoutChildren() {
    place(follows_).fillWidth().bottom().height(20);
    place(nickName_).fillWidth().above(follows_).height(20);
    place(avatar_).size(58, 58).centerX().above(nickName_);
    place(gender_).size(14, 14).alignRight(avatar_).alignBottom(avatar_);
}

SearchHistoryRoomView::SearchHistoryRoomView() : View(Colors::surface) {
    avatar_->setCornerRadius(looks::rowAvatar / 2.0);
}

void SearchHistoryRoomView::setData(const SearchLiveModel& model) {
    avatar_->downloadImage(mediumPicture(model.avatar), "default_avatar");
    gender_->setPicture(genderPicture(model.gender));
    titleLabel_->setStyledText(styled(model.atrributedTitle));
    statusIcon_->setVisible(model.isLive());
    nameLabel_->setStyledText(styled(model.atrributedNickname));
    onlineLabel_->setText(countText(model.online));
    setAccessibleName(model.nickname);
    setNeedsLayout();
}

void SearchHistoryRoomView::layoutChildren() {
    place(avatar_).size(looks::rowAvatar, looks::rowAvatar).left(11).top(11);
    place(gender_).size(17, 17).alignRight(avatar_).alignBottom(avatar_);
    place(titleLabel_)
        .rightOf(avatar_, 10)
        .top(20)
        .height(20)
        .maxWidth(width() - 37 - avatar_->frame().right() - 10);
    place(statusIcon_).size(27, 13).rightOf(titleLabel_, 10).centerYOn(titleLabel_);
    place(nameLabel_).alignLeft(titleLabel_).below(titleLabel_, 10).height(20);
    place(onlineLabel_).right(5).centerYOn(nameLabel_).height(20);
    place(onlineIcon_).size(11, 11).leftOf(onlineLabel_, 3).centerYOn(nameLabel_);
    place(line_).fillWidth().bottom();
}

SearchHistoryVideoView::SearchHistoryVideoView() : View(Colors::surface) {
    avatar_->setCornerRadius(looks::rowAvatar / 2.0);
}

void SearchHistoryVideoView::setData(const SearchVideoModel& model) {
    avatar_->downloadImage(mediumPicture(model.avatar), "default_avatar");
    gender_->setPicture(genderPicture(model.gender));
    titleLabel_->setStyledText(styled(model.atrributedTitle));
    nameLabel_->setStyledText(styled(model.atrributedNickname));
    gameLabel_->setText(model.gameName);
    playNumLabel_->setText(QString("%1次播放").arg(model.playCount));
    const bool timed = model.duration != "00:00:00";
    timeLabel_->setText(model.duration);
    timeLabel_->setVisible(timed);
    timeIcon_->setVisible(timed);
    setAccessibleName(model.title);
    setNeedsLayout();
}

void SearchHistoryVideoView::layoutChildren() {
    place(avatar_).size(looks::rowAvatar, looks::rowAvatar).left(11).top(11);
    place(gender_).size(17, 17).alignRight(avatar_).alignBottom(avatar_);
    place(titleLabel_).rightOf(avatar_, 10).right(12).top(20).height(20);
    place(nameLabel_).alignLeft(titleLabel_).below(titleLabel_, 10).width(72).height(20);
    place(gameLabel_).rightOf(nameLabel_, 10).alignTop(nameLabel_, 3).height(16);
    place(timeIcon_).size(8.5, 8.5).rightOf(gameLabel_, 10).centerYOn(gameLabel_);
    place(timeLabel_).rightOf(timeIcon_, 5).centerYOn(gameLabel_).height(16);
    place(playNumLabel_).right(12).centerYOn(gameLabel_).height(16);
    place(line_).fillWidth().bottom();
}

}  // namespace rovane
