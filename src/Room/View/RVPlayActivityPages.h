#pragma once

#include "Room/Model/RoomActivity.h"
#include "Ui/WebView.h"
#include "Web/Model/H5Bridge.h"

namespace rovane {

/// A platform page that the game room holds, with its end of the bridge. It acts on none of the page's
/// messages: each goes to the room, which answers through `sendJSData`.
class RVPlayActivityPage : public View {
    Q_OBJECT

public:
    web::WebPage* page() const { return webView_->page(); }

    /// Hands the page what it starts with; the banner also loads its page then.
    virtual void loadWithActivity(const RoomActivity& activity) = 0;
    /// Nothing for none. What is sent before the page is ready waits for it.
    void sendJSData(const std::optional<QJsonObject>& envelope) { bridge_.send(envelope); }
    /// Only an address with a scheme that is not a file's.
    void loadUrlString(const QString& address);

signals:
    /// Each message of the page and each of its answers; none for one that did not pass the check.
    void actReciveWebModel(const std::optional<H5Model>& model);

protected:
    explicit RVPlayActivityPage(const QColor& background);

    void layoutChildren() override { place(webView_).fill(); }

    WebView* webView_;

private:
    H5Bridge bridge_;
};

/// The strip over the chat list that shows the room's current activity. It stays hidden until its page
/// has loaded, and the room has one only when the activity has a page.
class RVPlayActivityBanner : public RVPlayActivityPage {
    Q_OBJECT

public:
    RVPlayActivityBanner();

    /// The page is loaded anew for each room, and hears what it starts with first.
    void loadWithActivity(const RoomActivity& activity) override;

private:
    std::optional<QJsonObject> init_;
};

/// The room's activity tab: the environment's room activity page, loaded when it is made.
class RVPlayActivityView : public RVPlayActivityPage {
    Q_OBJECT

public:
    RVPlayActivityView();

    void loadWithActivity(const RoomActivity& activity) override;
};

}  // namespace rovane
