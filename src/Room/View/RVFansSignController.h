#pragma once

#include "Room/View/RoomStyles.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

class RoomSession;

/// The rules of the fans sign-in, for a viewer who is not a fan yet, with the way to become one.
class RVFansSignController : public View {
    Q_OBJECT

public:
    /// Over the screen; `becomeFans` runs after the card closed through "成为粉丝".
    static void show(Action becomeFans);
    /// Over the room's page for two seconds: the sign-in went through and earned these coins.
    static void showSigned(View& room, qint64 coins);
    /// The fans sign-in of the room's header: a guest is asked to sign in, a viewer who is no fan yet sees
    /// the rules (`becomeFans` as in `show`), and a fan signs in for today, told over `room`.
    static void signIn(View& room, RoomSession& session, Action becomeFans);
    /// A fan's sign-in from the anchor's card, told over `room`.
    static void signFan(View& room, RoomSession& session, Action signedEarlier = {});

    RVFansSignController();

signals:
    void fansBtnClicked();
    void backgroundTap();

protected:
    void layoutChildren() override;

private:
    Button* closeBtn_ = add<Button>(Icon{"room_pop_close", "关闭"});
    Label* title_ = add<Label>("签到规则", RoomStyles::fansTitle, Qt::AlignHCenter);
    ImageView* picture_ = add<ImageView>("ic_qiandaoguize_fanniang");
    Label* rules_ =
        add<Label>("一次性赠送主播价值1000洛凡币/100金币礼物,即可成为TA的粉丝\n每天进行签到，可获得100洛凡币",
                   RoomStyles::cardText, Qt::AlignHCenter);
    View* line_ = add<View>(Colors::separator);
    Button* becomeFans_ = add<Button>("成为粉丝", RoomStyles::fansTitle);
};

}  // namespace rovane
