#pragma once

#include "Common/View/RVBase2Controller.h"

namespace rovane {

class SubscribeRecController;
class SubscribeSetController;

/// The subscription tab: recommendations for a guest, the followed anchors for a user.
class SubscribeController : public RVBase2Controller {
public:
    SubscribeController();

    bool isTitleBarShown() const { return titleBarShown_; }

protected:
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void layoutChildren() override;

private:
    void showScroll();
    void showRec();
    void userChanged();
    void showTitleBar(bool shown);
    void stopTiming();

    SubscribeRecController* recController_;
    SubscribeSetController* scrollController_;
    bool titleBarShown_ = true;
    /// Whether the followed rooms' time on screen is being counted.
    bool timesPage_ = false;
};

}  // namespace rovane
