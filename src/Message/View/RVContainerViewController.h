#pragma once

#include "Common/View/RVBaseViewController.h"
#include "Ui/Button.h"
#include "Ui/SegmentedControl.h"

namespace rovane {

class RVRecieveBoxController;
class RVSendBoxViewController;

/// "私信": the inbox and the send box behind one switch, and the button that writes a letter. A guest
/// is asked to sign in first.
class RVContainerViewController : public RVBaseViewController {
public:
    RVContainerViewController();

    RVRecieveBoxController* recieveVC() const { return recieveVC_; }
    RVSendBoxViewController* sendVC() const { return sendVC_; }
    SegmentedControl* segment() const { return segment_; }

protected:
    void viewWillAppear() override;
    void layoutChildren() override;

private:
    void checkUserLogin();
    /// Builds the lists once, whatever number of sign-ins follows.
    void setupUI();
    void segmentClicked(int index);
    /// The letters are the user's: signing out drops them until someone signs in again.
    void tearDown();

    Button* writeButton_ = nullptr;
    View* container_ = nullptr;
    RVRecieveBoxController* recieveVC_ = nullptr;
    RVSendBoxViewController* sendVC_ = nullptr;
    SegmentedControl* segment_ = nullptr;
};

}  // namespace rovane
