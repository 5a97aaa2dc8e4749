#pragma once

#include "Web/Model/WebRoutes.h"
#include "Web/View/BridgedWebView.h"

namespace rovane {

class Button;

/// A page in a sheet over the lower part of the game room, so that the stream stays in sight. It has
/// no bridge; it only routes the links that must leave the page.
class PopupWebController : public View {
    Q_OBJECT

public:
    explicit PopupWebController(PopupWebPage page);

    /// In a sheet at the bottom of the screen.
    static void show(PopupWebPage page);
    /// Portrait: as wide as the screen, down from under the room's player. Landscape: the whole screen.
    static QSize sheetSize(QSize screen, bool portrait);

    BridgedWebView* browser() const { return browser_; }
    Button* closeBtn() const { return closeBtn_; }

protected:
    void layoutChildren() override;

private:
    void routeLink(const QUrl& address, bool mayLeave);
    void closeSheet();

    PopupWebPage page_;
    View* navBarView_ = add<View>(Colors::surface);
    Button* closeBtn_;
    BridgedWebView* browser_ = add<BridgedWebView>();
};

}  // namespace rovane
