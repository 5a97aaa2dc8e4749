#pragma once

#include "Common/View/RVBase2Controller.h"

namespace rovane {

class SubscribeRecController;
class SubscribeSetController;

/// The subscription tab: recommendations for a guest, the followed anchors for a user.
class SubscribeController : public RVBase2Controller {
public:
    SubscribeController();

protected:
    void viewWillAppear() override;

private:
    void showScroll();
    void showRec();
    void userChanged();

    SubscribeRecController* recController_;
    SubscribeSetController* scrollController_;
};

}  // namespace rovane
