#pragma once

#include "Activity/Model/RVUserGuardModel.h"
#include "Common/View/Palette.h"
#include "Records/RVRoomInfo.h"
#include "Room/View/RoomStyles.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

#include <QMetaMethod>

namespace rovane {

class WebImageView;

/// The anchor's card over the portrait room: who broadcasts, how many follow, and the report, subscribe,
/// fans sign-in and guard entries. The room performs the actions and feeds the follow state back; the
/// card asks only for the viewer's guard of the room.
class MPAnchorInfoController : public View {
    Q_OBJECT

public:
    /// Over the screen, filled from the room; the popup owns the card.
    static MPAnchorInfoController* show(bool followed, bool fansSigned, const RVRoomInfo& info);

    MPAnchorInfoController(bool followed, bool fansSigned);

    /// Fills the card and asks for the viewer's guard, once per card.
    void setRoomInfo(const RVRoomInfo& info);
    void setFollowed(bool followed);
    bool followed() const { return followed_; }
    /// A viewer who is no fan of the anchor yet is shown the fans' rules at the sign-in.
    void setViewerIsFan(bool fan) { fan_ = fan; }
    void setFansSigned(bool fansSigned);
    bool fansSigned() const { return fansSigned_; }
    const std::optional<RVUserGuardModel>& guardModel() const { return guardModel_; }
    void backgroundTap();

signals:
    /// True asks to follow, false to unfollow.
    void anchorInfoFoucsClick(bool follow);
    void anchorInfoShowLogin();
    /// The card has closed.
    void anchorInfoFansSign();
    /// The viewer chose to become a fan.
    void showGiftView();
    /// The card has closed.
    void showBuyGuard(const rovane::RVUserGuardModel& guard);

protected:
    void layoutChildren() override;

private:
    void loadGuard(const QString& roomId);
    void showGuard(const Json& data);
    void showEndTime();
    void focusBtnClick();
    void signBtnClick();
    void showFansRules();
    void openGuardClick();
    void endTimeTap();
    template <class Signal>
    bool isHeard(Signal signal) const {
        return isSignalConnected(QMetaMethod::fromSignal(signal));
    }

    Button* reportBtn_ = add<Button>("举报", RoomStyles::report);
    Button* closeBtn_ = add<Button>(Icon{"login_pop_close", "关闭"});
    Label* roomTitle_ = add<Label>(QString(), RoomStyles::cardTitle, Qt::AlignHCenter);
    WebImageView* avatar_;
    ImageView* levelBg_ = add<ImageView>("ic_zhubolevel");
    Label* nickName_ = add<Label>(QString(), RoomStyles::rowTitle, Qt::AlignHCenter);
    ImageView* gender_ = add<ImageView>();
    Label* focusLabel_ = add<Label>(QString(), RoomStyles::detail, Qt::AlignHCenter);
    View* verticalLine_ = add<View>(RoomStyles::cardLine);
    View* horizontalLine_ = add<View>(RoomStyles::cardLine);
    Button* focusBtn_ = add<Button>(QString(), RoomStyles::cardTitle);
    Button* signBtn_ = add<Button>(QString(), RoomStyles::cardTitle);
    Button* openGuardBtn_ = nullptr;
    Label* endTimeContentView_ = nullptr;
    bool followed_;
    bool fansSigned_;
    bool fan_ = false;
    std::optional<RVUserGuardModel> guardModel_;
    Lifetime guardLoad_;
};

}  // namespace rovane
