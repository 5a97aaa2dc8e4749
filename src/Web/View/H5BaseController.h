#pragma once

#include "Common/View/RVBase2Controller.h"
#include "Ui/PopupSlot.h"
#include "Web/Model/H5Bridge.h"
#include "Web/Model/RVShareTool.h"
#include "Web/View/BridgedWebView.h"

namespace rovane {

/// A platform page inside the program, under a bar of its own (back, close, title, more), with the
/// bridge. The page's links to rooms, to the store and to the browser are routed here.
///
/// What the page asks for opens only while the person sees the page: it pushes or presents a page only
/// while it is the top page, and shows one alert at a time.
class H5BaseController : public RVBase2Controller {
    Q_OBJECT

public:
    /// The token goes onto the platform's addresses as "sid" when the page has none.
    H5BaseController(const QString& urlString, const QString& title, bool hideMore = false);

    const QString& urlString() const { return urlString_; }
    BridgedWebView* broswer() const { return broswer_; }
    Button* closeBtn() const { return closeBtn_; }
    Button* moreBtn() const { return moreBtn_; }
    /// What the page's script gave for a share of it; empty until then.
    const QJsonObject& shareInfo() const { return shareInfo_; }

    void goBack() override { backBtnClick(); }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    void registerHandlers();
    void receiveH5Data(const std::optional<H5Model>& model);
    void callHandlerToData(const std::optional<QJsonObject>& envelope) { bridge_.send(envelope); }
    void showAlert(const Json& content);
    void showShareWithContent(const Json& content, bool toPlatform);
    void actRequestCaptchaVerify();
    void routeLink(const QUrl& address, bool mayLeave);
    void didFinishLoading();

    void backBtnClick();
    void closeBtnClick();
    void moreBtnClick();
    /// Asks the page for its share options, then calls `done`.
    void getNewShareInfo(Action done);
    /// Keeps the share options that the page's script returned, as JSON text.
    void parseJSData(const QJsonValue& result);
    void shareH5();
    void runJScode(const QString& script);

    QString urlString_;
    BridgedWebView* broswer_ = addContent<BridgedWebView>();
    Button* closeBtn_;
    Button* moreBtn_;
    H5Handlers handlers_;
    H5Bridge bridge_;
    PopupSlot alert_;
    QJsonObject shareInfo_;
};

/// A platform page presented alone, over a room: it empties itself whenever it leaves the screen, so
/// that nothing it played goes on behind the room.
class H5Controller : public H5BaseController {
    Q_OBJECT

public:
    using H5BaseController::H5BaseController;

protected:
    void viewDidDisappear() override;
};

}  // namespace rovane
