#pragma once

#include "Common/View/RVBase2Controller.h"

namespace rovane {

class MeEntryHeader;

/// The first page of the me tab until that tab is built: the header that leads a guest to the sign-in
/// page and a signed-in user to the profile.
class MeEntryController : public RVBase2Controller {
public:
    MeEntryController();

protected:
    void viewWillAppear() override;
    void layoutChildren() override;

private:
    MeEntryHeader* header_;
};

}  // namespace rovane
