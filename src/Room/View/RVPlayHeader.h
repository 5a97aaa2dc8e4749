#pragma once

#include "Room/View/RoomStyles.h"
#include "Ui/SegmentBar.h"

namespace rovane {

/// The strip between a game room's player and its pages: the pages' titles, and one button whose face
/// follows the viewer's relation to the anchor.
class RVPlayHeader : public View {
    Q_OBJECT

public:
    static constexpr int kHeight = 34;
    enum class FollowState { Unknown = 0, Followed = 1, NotFollowed = 2 };

    explicit RVPlayHeader(const QStringList& titles);

    SegmentBar* tabs() const { return tabs_; }
    Button* signBtn() const { return signBtn_; }
    void setFollowState(FollowState state);
    FollowState followState() const { return followState_; }
    void setIsSigned(bool isSigned);
    bool isSigned() const { return isSigned_; }

signals:
    void signBtnClick();

protected:
    void layoutChildren() override;

private:
    void updateSignButton();

    SegmentBar* tabs_ = add<SegmentBar>();
    Button* signBtn_ = add<Button>("订阅", RoomStyles::barButton);
    View* line_ = add<View>(Colors::separator);
    FollowState followState_ = FollowState::Unknown;
    bool isSigned_ = false;
};

}  // namespace rovane
