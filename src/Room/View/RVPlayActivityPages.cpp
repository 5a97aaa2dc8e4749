#include "Room/View/RVPlayActivityPages.h"

#include "App/State/RVAPIConfig.h"
#include "Common/Model/RVStatTool.h"
#include "Room/View/RoomStyles.h"
#include "Web/Model/PlatformHosts.h"

namespace rovane {
namespace {}  // namespace

RVPlayActivityPage::RVPlayActivityPage(const QColor& background)
    : View(background),
      webView_(add<WebView>(background)),
      bridge_(webView_->page(), H5Bridge::Answer::Acknowledge,
              [this](const std::optional<H5Model>& model) { emit actReciveWebModel(model); }) {}

void RVPlayActivityPage::loadUrlString(const QString& address) {
    if (page() && PlatformHosts::isLoadable(address))
        page()->load(QUrl(address.trimmed()));
}

RVPlayActivityBanner::RVPlayActivityBanner() : RVPlayActivityPage(Colors::surface) {
    setAccessibleName("活动横幅");
    hide();
    if (!page())
        return;
    // Once the new page is on its way, what is sent waits for it.
    connect(page(), &web::WebPage::navigationStarting, this, [this] {
        if (init_)
            sendJSData(std::exchange(init_, std::nullopt));
    });
    // A page that fails stays out of sight; one that finishes shows, also after the page hid it.
    connect(page(), &web::WebPage::loadFinished, this, [this](const QUrl&, bool succeeded) {
        if (!succeeded)
            return;
        RVStatTool::trackEvent("gamelive_banner_show");
        show();
    });
}

void RVPlayActivityBanner::loadWithActivity(const RoomActivity& activity) {
    const QString address = activity.bannerAddress();
    if (address.isEmpty())
        return;
    const std::optional<QJsonObject> init = H5Tool::getActivityInit(activity.activity, activity.room);
    if (!page() || page()->url().isEmpty()) {
        sendJSData(init);
        return loadUrlString(address);
    }
    // The page of the room before is still there, and would hear what the new one starts with.
    init_ = init;
    if (QUrl(address.trimmed()) == page()->url())
        page()->reload();
    else
        loadUrlString(address);
}

RVPlayActivityView::RVPlayActivityView() : RVPlayActivityPage(RoomStyles::activityGround) {
    setAccessibleName("活动");
    loadUrlString(RVAPIConfig::shared().roomActiveUrl());
}

void RVPlayActivityView::loadWithActivity(const RoomActivity& activity) {
    sendJSData(H5Tool::getActivityInit(activity.activity, activity.room));
}

}  // namespace rovane
