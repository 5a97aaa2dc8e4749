#include "Room/View/RoomSharing.h"

#include "Account/Model/UserTool.h"
#include "App/State/CurrentRoom.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/RVStatTool.h"
#include "Platform/Device.h"
#include "Room/View/RVScreenShootView.h"
#include "Ui/Trace.h"
#include "Ui/View.h"
#include "Web/View/RVShareSheet.h"

#include <memory>

namespace rovane {
namespace {

constexpr auto kShareEvent = "share_live";

QString outcomeOf(ShareType type) {
    switch (type) {
    case ShareType::CopyLink:
        return "复制成功";
    case ShareType::Report:
        return "举报成功";
    default:
        return "分享成功";
    }
}

void reportShared() {
    UserTool::userDidShared({});
}

}  // namespace

RoomSharing::Texts RoomSharing::gameRoom() {
    return {.kind = RoomShareKind::GameRoom,
            .sheetLabel = "游戏直播间分享界面",
            .fullScreenShareLabel = "游戏直播间分享-分享成功",
            .screenshotEvent = "gamelive_screenshot_share",
            .shareButtonEvent = "gamelive_share"};
}

RoomSharing::Texts RoomSharing::portraitRoom() {
    return {.kind = RoomShareKind::PortraitRoom,
            .sheetLabel = "美拍直播间分享界面",
            .fullScreenShareLabel = "美拍直播间分享界面-分享成功",
            .screenshotEvent = "mp_screenshot_share",
            .shareButtonEvent = "mp_share"};
}

RoomSharing::RoomSharing(View& page, Texts texts) : page_(page), texts_(std::move(texts)) {}

RoomSharing::~RoomSharing() {
    removeScreenshotCards();
}

RVShareContent RoomSharing::roomContent() const {
    const RVRoomInfo* room = CurrentRoom::shared().info();
    return room ? shareContentWithType(*room, texts_.kind) : RVShareContent();
}

void RoomSharing::tellOutcome(ShareType type, int state, const QString& label,
                              const QString& shareLabel) const {
    if (state == ShareState::Handed)
        return reportShared();
    if (state != ShareState::Succeeded)
        return;
    const bool isShare = type != ShareType::CopyLink && type != ShareType::Report;
    RVStatTool::trackEvent(kShareEvent, isShare ? shareLabel : label + '-' + outcomeOf(type));
    CommonFunc::showTip(RVShareSheet::tipAfter(type));
}

void RoomSharing::shareTapped() {
    RVStatTool::trackEvent(texts_.shareButtonEvent);
    showShareView();
}

void RoomSharing::showShareView() {
    RVStatTool::trackEvent(kShareEvent, texts_.sheetLabel + "-开始");
    const QString label = texts_.sheetLabel;
    RVShareSheet::showWithContent(roomContent(), [self = QPointer(this), label](ShareType type, int state) {
        if (self)
            self->tellOutcome(type, state, label, label + "-分享成功");
    });
}

void RoomSharing::videoPlayerFullShareClick() {
    RVStatTool::trackEvent(kShareEvent, texts_.sheetLabel + "-开始");
    const QString label = texts_.sheetLabel;
    const QString shareLabel = texts_.fullScreenShareLabel;
    VideoShareSheet::showWithContent(roomContent(),
                                     [self = QPointer(this), label, shareLabel](ShareType type, int state) {
                                         if (self)
                                             self->tellOutcome(type, state, label, shareLabel);
                                     });
}

void RoomSharing::showShareWithContent(const Json& content, bool direct) {
    const Json share = content["share_content"];
    RVShareContent shared;
    shared.title = share["title"].safeString();
    shared.content = share["content"].safeString();
    shared.imageUrl = share["image"].safeString();
    shared.url = share["url"].safeString();
    // A page's share is no share of the room, and is not counted as one.
    const ShareFinished finished = [](ShareType type, int state) {
        if (state == ShareState::Handed)
            reportShared();
        else if (state == ShareState::Succeeded)
            CommonFunc::showTip(RVShareSheet::tipAfter(type));
    };
    if (direct)
        RVShareTool::shareWithType(static_cast<ShareType>(content["share_platform"].safeInteger()), shared,
                                   finished);
    else
        RVShareSheet::showWithContent(shared, finished);
}

void RoomSharing::setWatchesScreenshots(bool watches) {
    disconnect(screenshots_);
    if (watches)
        screenshots_ =
            connect(&Device::shared(), &Device::screenshotTaken, this, &RoomSharing::userDidTakeScreenshot);
}

void RoomSharing::userDidTakeScreenshot() {
    const RVRoomInfo* room = CurrentRoom::shared().info();
    if (!room)
        return;
    RVStatTool::trackEvent(texts_.screenshotEvent, "screenshot");
    const QString event = texts_.screenshotEvent;
    // The share ends the card that it came from, which need not be the latest: one shown later may have
    // been closed, or may still lie over it.
    auto card = std::make_shared<QPointer<RVScreenShootView>>();
    *card = RVScreenShootView::showScreenShootWithRoomInfo(
        *room, screenView(&page_), [card, event](const RVShareContent& content) {
            RVShareSheet::showWithContent(content, [card, event](ShareType type, int state) {
                if (state == ShareState::Handed) {
                    reportShared();
                    RVStatTool::trackEvent(event, "screenshot_onshare");
                } else if (state == ShareState::Succeeded) {
                    CommonFunc::showTip(RVShareSheet::tipAfter(type));
                    RVStatTool::trackEvent(event, "screenshot_sharesuccess");
                }
                if (*card)
                    (*card)->dispose();
            });
        });
    std::erase_if(shootViews_, [](const QPointer<RVScreenShootView>& shown) { return shown.isNull(); });
    shootViews_.push_back(*card);
    Trace::markNextPaint(*card, "screenshot-card");
}

void RoomSharing::removeScreenshotCards() {
    for (const QPointer<RVScreenShootView>& card : shootViews_) {
        if (card)
            card->dispose();
    }
    shootViews_.clear();
}

}  // namespace rovane
