#pragma once

#include "Common/View/RVBase2Controller.h"
#include "Ui/ListView.h"

namespace rovane {

/// "关于我们": the version, a way to rate the app, and the official account.
class RVAboutUSController : public RVBase2Controller {
public:
    RVAboutUSController();

private:
    /// Copies the official account's name, for pasting into WeChat's search.
    void followUs();

    ListView* tableView_ = addContent<ListView>();
};

}  // namespace rovane
