#include "Web/View/PopupWebController.h"

#include "Common/Model/DeviceTool.h"
#include "Common/Model/RVStatTool.h"
#include "Ui/Button.h"
#include "Ui/Popup.h"
#include "Web/Model/WebLinks.h"
#include "Web/View/WebStyles.h"

namespace rovane {

namespace looks = WebStyles::PopupWeb;

PopupWebController::PopupWebController(PopupWebPage page) : View(Colors::surface), page_(std::move(page)) {
    closeBtn_ = navBarView_->add<Button>(Icon{"nav_close", "关闭"});
    closeBtn_->onClick([this] { closeSheet(); });
    connect(browser_, &BridgedWebView::shouldStartLoadWithURL, this, &PopupWebController::routeLink);
    browser_->loadURLString(page_.address);
}

void PopupWebController::show(PopupWebPage page) {
    const bool portrait = DeviceTool::isPortrait();
    const QSize screen(Metrics::screenShortSide, Metrics::screenLongSide);
    Popup::show(std::make_unique<PopupWebController>(std::move(page)),
                {.position = PopupOptions::Position::Bottom, .size = sheetSize(screen, portrait)});
}

QSize PopupWebController::sheetSize(QSize screen, bool portrait) {
    const int shorter = std::min(screen.width(), screen.height());
    const int longer = std::max(screen.width(), screen.height());
    if (!portrait)
        return {longer, shorter};
    return {shorter, qRound(longer - (shorter * looks::playerHeightPerWidth + Metrics::statusBarHeight))};
}

void PopupWebController::layoutChildren() {
    // In portrait the bar folds away and the sheet is closed by a tap beside it.
    const int barHeight = DeviceTool::isPortrait() ? 0 : Metrics::barHeight;
    navBarView_->setVisible(barHeight > 0);
    place(navBarView_).fillWidth().top().height(barHeight);
    closeBtn_->setFrame(QRect(width() - Metrics::barHeight - 1, 0, Metrics::barHeight, barHeight));
    place(browser_).fillWidth().below(navBarView_).bottom();
}

void PopupWebController::routeLink(const QUrl& address, bool mayLeave) {
    if (mayLeave && openOutside(address))
        return;
    const QString roomId = roomIdOfAppLink(address);
    if (roomId.isEmpty() || !page_.switchRoom)
        return;
    RVStatTool::trackEvent("goto_liveroom", "H5");
    // The sheet goes first, then the room under it changes.
    const auto switchRoom = page_.switchRoom;
    closeSheet();
    switchRoom(roomId);
}

void PopupWebController::closeSheet() {
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* popup = qobject_cast<Popup*>(widget)) {
            popup->dismiss();
            return;
        }
    }
}

}  // namespace rovane
