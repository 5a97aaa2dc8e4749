#pragma once

#include "Common/View/RVBase2Controller.h"

namespace rovane {

/// A page that can ask a guest to sign in.
class RVBaseViewController : public RVBase2Controller {
public:
    using RVBase2Controller::RVBase2Controller;

protected:
    /// Covers the content with an invitation to sign in.
    void showNeedLogin();
    void hideNeedLogin();

private:
    View* needLoginView_ = nullptr;
};

}  // namespace rovane
