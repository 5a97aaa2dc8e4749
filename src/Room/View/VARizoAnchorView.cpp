#include "Room/View/VARizoAnchorView.h"

#include "Account/Model/AccountRoutes.h"
#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/DeviceTool.h"
#include "Common/Model/Formats.h"
#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Common/View/RVBaseCell.h"
#include "Common/View/WebImageView.h"
#include "Message/Model/RVPushManager.h"
#include "Room/Model/LiveTool.h"
#include "Room/View/RVFollowPop.h"
#include "Room/View/RoomStyles.h"
#include "User/Model/RVUserLevelTool.h"

namespace rovane {
namespace {

namespace looks = RoomStyles::AnchorPage;

/// Fewer recordings than this are all the anchor has, so the other order would show the same few.
constexpr int kFewestVideosToReorder = 5;

/// One recording: its picture, its title, its date and how often it was played.
class VideoItemView : public RVBaseCell {
public:
    VideoItemView() {
        setSeparatorVisible(false);
        titleLabel_->setMaxLines(1);
    }

    void setVideoInfo(const RVVideoInfo& video) {
        imageView_->downloadImage(video.spic, "default_room");
        titleLabel_->setText(" " + video.title);
        nameLabel_->setText(formartDateInput(video.addTime.toLongLong(), "yyyy-MM-dd"));
        watchLabel_->setText(getNumberFormat(video.playCnt.toLongLong()));
        setAccessibleName(video.title);
    }

protected:
    void layoutChildren() override {
        place(watchLabel_).right(looks::itemInset).bottom(looks::itemInset).height(looks::itemLineHeight);
        place(watchIcon_)
            .size(looks::playIconSide, looks::playIconSide)
            .leftOf(watchLabel_, looks::playIconGap)
            .centerYOn(watchLabel_);
        place(nameLabel_)
            .left(looks::itemInset)
            .leftOf(watchLabel_, looks::dateGap)
            .alignTop(watchLabel_)
            .height(looks::itemLineHeight);
        place(titleLabel_).fillWidth().above(nameLabel_).height(looks::itemLineHeight);
        place(imageView_).fillWidth().top().above(titleLabel_, looks::pictureGap);
    }

private:
    WebImageView* imageView_ = add<WebImageView>();
    Label* titleLabel_ = add<Label>(QString(), RoomStyles::rowTitle);
    Label* nameLabel_ = add<Label>(QString(), RoomStyles::detail);
    ImageView* watchIcon_ = add<ImageView>("search_video_playnum");
    Label* watchLabel_ = add<Label>(QString(), RoomStyles::detail, Qt::AlignRight | Qt::AlignVCenter);
};

}  // namespace

RVUpDownBtn::RVUpDownBtn() : Button(Icon{"ic_dingyue_on", "订阅"}) {
    setTitle("订阅");
    setTitleFont(Fonts::of(RoomStyles::followCaption));
    setTitleColor(Colors::secondaryText);
    setPictureSize({looks::subscribePictureSide, looks::subscribePictureSide});
    setPicturePosition(PicturePosition::Top, looks::subscribeCaptionGap);
    setPicture("ic_dingyue_off", Selected);
    setTitle("已订阅", Selected);
}

void RVUpDownBtn::setFollowed(bool followed) {
    setSelected(followed);
    setAccessibleName(followed ? "已订阅" : "订阅");
}

AnchorHeaderView::AnchorHeaderView() : View(Colors::surface), icon_(add<WebImageView>()) {
    icon_->setCornerRadius(looks::avatarSide / 2.0);
    icon_->setClipsToCorners(true);
}

void AnchorHeaderView::setModel(const RVRoomInfo& info) {
    icon_->downloadImage(info.avatar + "-medium", "default_avatar");
    levelIcon_->setPicture(RVUserLevelTool::anchorLevelIcon(info.anchorAttr.hots.level));
    nameLb_->setText(info.nickname);
    gameLb_->setStyledText({{.text = "正在直播："}, {.text = info.gameName, .color = Colors::accent}});
    cntLb_->setStyledText(
        {TextRun::picture("room_online_icon", {looks::onlineIconSide, looks::onlineIconSide}),
         {.text = " " + getNumberFormat(info.online.toLongLong())}});
}

void AnchorHeaderView::layoutChildren() {
    place(icon_)
        .size(looks::avatarSide, looks::avatarSide)
        .left(looks::cardMargin)
        .centerY(-looks::avatarRaise);
    place(levelIcon_).size(looks::avatarSide, looks::levelIconHeight).alignLeft(icon_).alignBottom(icon_);
    place(subcribeBtn_)
        .size(looks::subscribeWidth, looks::subscribeHeight)
        .right(looks::cardMargin)
        .centerYOn(icon_);
    place(nameLb_)
        .rightOf(icon_, looks::nameGap)
        .leftOf(subcribeBtn_)
        .height(looks::lineHeight)
        .centerY(-looks::avatarRaise - looks::nameRaise);
    // The game keeps its natural width, and the audience follows it on the same line.
    place(gameLb_)
        .alignLeft(nameLb_)
        .below(nameLb_)
        .height(looks::lineHeight)
        .maxWidth(subcribeBtn_->x() - nameLb_->x());
    place(cntLb_)
        .rightOf(gameLb_, looks::countGap)
        .leftOf(subcribeBtn_)
        .alignTop(gameLb_)
        .height(looks::lineHeight);
    place(band_).fillWidth().bottom().height(looks::bandHeight);
    place(bottomLine_).fillWidth().bottom().height(1);
}

AnchorSectionHeader::AnchorSectionHeader() : View(Colors::surface) {
    latest_->setSelected(true);
    btmLine_->hide();
}

Button* AnchorSectionHeader::addTab(const QString& title) {
    auto* tab = add<Button>(title, RoomStyles::anchorSectionTab);
    tab->setTitleColor(Colors::accent, Button::Selected);
    connect(tab, &Button::clicked, this, [this, tab] { headerBtnClicked(tab); });
    return tab;
}

void AnchorSectionHeader::select(bool hot) {
    latest_->setSelected(!hot);
    hot_->setSelected(hot);
    lastBtn_ = hot ? hot_ : latest_;
}

void AnchorSectionHeader::headerBtnClicked(Button* tapped) {
    lastBtn_->setSelected(false);
    tapped->setSelected(true);
    lastBtn_ = tapped;
    emit clickedItem(tapped == hot_);
}

void AnchorSectionHeader::layoutChildren() {
    const int half = width() / 2;
    place(latest_).left(0).width(half).centerY().height(looks::tabHeight);
    place(hot_).left(half).right(0).centerY().height(looks::tabHeight);
    place(divider_).left(half).width(1).centerY().height(qRound(height() * looks::dividerShare));
    place(btmLine_).fillWidth().bottom().height(1);
}

VARizoAnchorView::VARizoAnchorView()
    : View(Colors::pageBackground),
      headerView_(tbv_->setHeaderView(std::make_unique<AnchorHeaderView>(), looks::cardHeight)),
      loader_(
          tbv_,
          {
              .request =
                  [this](int page, bool, const Callbacks& callbacks) {
                      LiveTool::loadVideoInfoByHot(isShowHot_, anchorUid_, page, callbacks);
                  },
              .parse = [](const Json& reply) { return listOf<RVVideoInfo>(reply["data"]["videos"]); },
              .changed = [this] { showVideos(); },
              .isLastPage = [this](const Json& reply,
                                   int) { return countOf(loader_.items) >= reply["data"]["cnt"].safeInt(); },
              .refreshesOnPull = false,
              // Loads as soon as its edge shows, and goes once the anchor's recordings are all listed.
              .footer = {.shareInSight = 0.01, .hidesAtEnd = true},
          }) {
    RVEmptyConfig emptyConfig;
    emptyConfig.noneData.text = "暂无相关视频";
    tbv_->setConfig(emptyConfig);
    connect(sectionHeader_, &AnchorSectionHeader::clickedItem, this,
            &VARizoAnchorView::anchorHeaderclickedItem);
    connect(tbv_, &ScrollView::scrolled, this, &VARizoAnchorView::placeSectionHeader);
    connect(headerView_->subcribeBtn(), &Button::clicked, this, &VARizoAnchorView::subscribeBtnClicked);
    tbv_->setBackground(Colors::surface);
}

void VARizoAnchorView::setModel(const RVRoomInfo& info) {
    room_ = info;
    headerView_->setModel(info);
}

void VARizoAnchorView::loadVideoByHot(bool hot, const QString& anchorUid) {
    isShowHot_ = hot;
    anchorUid_ = anchorUid;
    sectionHeader_->select(hot);
    // Rows index the list, so the table is emptied together with it.
    loader_.clear();
    loader_.refresh();
}

void VARizoAnchorView::anchorHeaderclickedItem(bool hot) {
    if (hot != isShowHot_ && countOf(loader_.items) >= kFewestVideosToReorder)
        loadVideoByHot(hot, anchorUid_);
}

void VARizoAnchorView::setupState(bool followed) {
    followed_ = followed;
    headerView_->subcribeBtn()->setFollowed(followed);
}

void VARizoAnchorView::tbvScrollToTop() {
    tbv_->scrollToTop();
}

void VARizoAnchorView::subscribeBtnClicked() {
    if (!RVSession::shared().isLogin())
        return Router::shared().open(pages::loginGate, "您还未登录");
    const QString anchorUid = room_.uid;
    const auto refused = [](const Json& reply) {
        CommonFunc::showHudTips(reply["message"].safeString(), HudType::Error);
    };
    if (followed_) {
        RVStatTool::trackEvent("gamelive_unsubscribe");
        return UserTool::unfollowUser(anchorUid, {
                                                     .owner = this,
                                                     .success =
                                                         [this](const Json&) {
                                                             setupState(false);
                                                             CommonFunc::showHudTips("取消订阅",
                                                                                     HudType::Information);
                                                             emit updateFollowState(false);
                                                         },
                                                     .error = refused,
                                                 });
    }
    RVStatTool::trackEvent("gamelive_subscribe");
    UserTool::followUser(anchorUid, {
                                        .owner = this,
                                        .success =
                                            [this](const Json&) {
                                                setupState(true);
                                                emit updateFollowState(true);
                                                offerLiveNotice();
                                            },
                                        .error = refused,
                                    });
}

void VARizoAnchorView::offerLiveNotice() {
    RVFollowPop::show([this](bool reminded) {
        if (!reminded)
            return;
        // The card goes at once; what the viewer is told waits for the platform's answer.
        RVPushManager::bbNotifySwitchWithRoomid(
            room_.ID, true,
            {
                .owner = this,
                .success =
                    [](const Json&) {
                        if (!DeviceTool::isAllowedNotification())
                            return DeviceTool::showSettingNotificationAlert();
                        CommonFunc::showHudTips("主播开播时将会给您发送通知", HudType::Success);
                    },
                .error = [](const Json& reply) { CommonFunc::showAlert(reply["message"].safeString()); },
            });
    });
}

void VARizoAnchorView::showVideos() {
    const std::vector<RVVideoInfo>& videos = loader_.items;
    // Tabs over an empty list would offer a choice between two kinds of nothing.
    sectionHeader_->setVisible(!videos.empty());
    // Two recordings a row, one point apart, each a little shorter than its row and in the middle of it.
    const double rowHeight = Metrics::screenShortSide * 0.5 * looks::itemAspect;
    const double itemHeight = (Metrics::screenShortSide - looks::itemGap) * 0.5 * looks::itemAspect;
    const double slack = rowHeight - itemHeight;
    tbv_->setSections({{
        .count = countOf(videos),
        .columns = 2,
        .rowLength = itemHeight,
        .columnSpacing = looks::itemGap,
        .rowSpacing = slack,
        .insets = {0, slack / 2, 0, slack / 2},
        // The tabs lie over this gap.
        .header = {.length = looks::sectionHeight},
        .cells = cellsOf<VideoItemView>(
            [&videos](VideoItemView& item, int row) { item.setVideoInfo(videos[row]); }),
        .selected =
            [this](int row) {
                if (row < countOf(loader_.items))
                    emit videoItemClick(loader_.items[row]);
            },
    }});
}

void VARizoAnchorView::layoutChildren() {
    tbv_->setFrame(rect());
    placeSectionHeader();
}

void VARizoAnchorView::placeSectionHeader() {
    const double scrolled = tbv_->offset() - tbv_->minOffset();
    const int top = qRound(std::max(0.0, looks::cardHeight - scrolled));
    sectionHeader_->setFrame({0, top, tbv_->width(), looks::sectionHeight});
    sectionHeader_->setBottomLineShown(scrolled >= looks::cardHeight);
}

}  // namespace rovane
