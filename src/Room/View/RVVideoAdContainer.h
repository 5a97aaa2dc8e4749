#pragma once

#include "Player/View/RVSuspendPlayer.h"
#include "Room/View/RoomStyles.h"
#include "Ui/Button.h"

namespace rovane {

/// Holds a playing video ad over the stopped stream, with a button that closes the ad and, on a full
/// screen, one that goes back. The room decides what the buttons do.
class RVVideoAdContainer : public View {
public:
    RVVideoAdContainer();

    RVSuspendPlayer* contentView() const { return contentView_; }
    Button* endBtn() const { return endBtn_; }
    Button* backBtn() const { return backBtn_; }
    bool isFull() const { return isFull_; }
    /// Going back is offered on a full screen only.
    void setIsFull(bool full);

protected:
    void layoutChildren() override;

private:
    RVSuspendPlayer* contentView_ = add<RVSuspendPlayer>();
    Button* endBtn_ = add<Button>("点击可关闭此广告", RoomStyles::onDark);
    Button* backBtn_ = add<Button>();
    bool isFull_ = false;
};

}  // namespace rovane
