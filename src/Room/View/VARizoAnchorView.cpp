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

constexpr int kHotTab = 1;
/// Fewer recordings than this are all the anchor has, so the other order would show the same few.
constexpr int kFewestVideosToReorder = 5;

/// One recording: its picture, its title, its date and how often it was played.
class VideoItemView : public RVBaseCell {
public:
    VideoItemView() {
        setSeparatorVisible(false);
        imageView_->setClipsToCorners(true);
        imageView_->setCornerRadius(4);
        titleLabel_->setMaxLines(1);
    }

    void setVideoInfo(const RVVideoInfo& video) {
        imageView_->downloadImage(video.spic, "default_room");
        titleLabel_->setText(video.title);
        nameLabel_->setText(formartDateInput(video.addTime.toLongLong(), "yyyy-MM-dd"));
        watchLabel_->setText(getNumberFormat(video.playCnt.toLongLong()) + "次播放");
        setAccessibleName(video.title);
    }

protected:
    void layoutChildren() override {
        place(imageView_).fillWidth().top(0).bottom(looks::itemTextHeight);
        place(titleLabel_).fillWidth(5).below(imageView_, 5).height(18);
        place(nameLabel_).left(5).bottom(5).height(18).width(width() / 2);
        place(watchLabel_).right(5).bottom(5).height(18).width(width() / 2 - 10);
    }

private:
    WebImageView* imageView_ = add<WebImageView>();
    Label* titleLabel_ = add<Label>(QString(), RoomStyles::rowTitle);
    Label* nameLabel_ = add<Label>(QString(), RoomStyles::detail);
    Label* watchLabel_ = add<Label>(QString(), RoomStyles::detail, Qt::AlignRight | Qt::AlignVCenter);
};

}  // namespace

RVUpDownBtn::RVUpDownBtn() : Button(Icon{"ic_dingyue_on", "订阅"}) {
    setTitle("订阅");
    setTitleFont(Fonts::of(RoomStyles::followCaption));
    setTitleColor(Colors::secondaryText);
    setPicturePosition(PicturePosition::Top, 6);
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
    cntLb_->setText(getNumberFormat(info.online.toLongLong()) + "人在看");
}

void AnchorHeaderView::layoutChildren() {
    place(icon_).size(looks::avatarSide, looks::avatarSide).left(15).centerY();
    place(levelIcon_).size(looks::avatarSide, looks::levelIconHeight).alignLeft(icon_).alignBottom(icon_);
    place(subcribeBtn_).size(looks::subscribeWidth, looks::subscribeHeight).right(15).centerY();
    place(nameLb_).rightOf(icon_, 12).leftOf(subcribeBtn_, 10).top(16).height(20);
    place(gameLb_).rightOf(icon_, 12).leftOf(subcribeBtn_, 10).below(nameLb_, 4).height(16);
    place(cntLb_).rightOf(icon_, 12).leftOf(subcribeBtn_, 10).below(gameLb_, 2).height(16);
}

VARizoAnchorView::VARizoAnchorView()
    : View(Colors::pageBackground),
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
    sectionHeader_->setBackground(Colors::surface);
    sectionHeader_->setTitles({"最新视频", "热门推荐"});
    connect(sectionHeader_, &SegmentBar::tapped, this, [this](int index) {
        sectionHeader_->setPosition(index);
        anchorHeaderclickedItem(index == kHotTab);
    });
    connect(headerView_->subcribeBtn(), &Button::clicked, this, &VARizoAnchorView::subscribeBtnClicked);
    tbv_->setInsets(looks::itemGap, tbv_->trailingInset() + looks::itemGap);
}

void VARizoAnchorView::setModel(const RVRoomInfo& info) {
    room_ = info;
    headerView_->setModel(info);
}

void VARizoAnchorView::loadVideoByHot(bool hot, const QString& anchorUid) {
    isShowHot_ = hot;
    anchorUid_ = anchorUid;
    sectionHeader_->setPosition(hot ? kHotTab : 0);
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
    const double itemWidth = (width() - 3 * looks::itemGap) / 2.0;
    tbv_->setSections({{
        .count = countOf(videos),
        .columns = 2,
        .rowLength = itemWidth * 9 / 16 + looks::itemTextHeight,
        .columnSpacing = looks::itemGap,
        .rowSpacing = looks::itemGap,
        .insets = {looks::itemGap, 0, looks::itemGap, 0},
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
    place(headerView_).fillWidth().top(0).height(looks::cardHeight);
    place(sectionHeader_).fillWidth().below(headerView_, 1).height(looks::sectionHeight);
    place(placeHolderHeader_).cover(sectionHeader_);
    place(tbv_).fillWidth().below(sectionHeader_).bottom(0);
}

}  // namespace rovane
