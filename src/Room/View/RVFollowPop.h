#pragma once

#include "Room/View/RoomStyles.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

/// The card after a follow that offers the free reminder when the anchor goes live.
class RVFollowPop : public View {
    Q_OBJECT

public:
    /// Shows the card over the screen; `dismissed` hears whether the viewer asked for the reminder.
    static void show(std::function<void(bool reminded)> dismissed);

    RVFollowPop();

signals:
    void onFollowed();
    void hideView();

protected:
    void layoutChildren() override;

private:
    ImageView* followIcon_ = add<ImageView>("ic_dingyuechenggong");
    Label* followLabel_ = add<Label>("您已订阅了主播", RoomStyles::cardTitle, Qt::AlignHCenter);
    Label* userDetailLabel_ = add<Label>("是否开启提醒功能(免费)\n 开启后可以接收主播开播提醒",
                                         RoomStyles::detail, Qt::AlignHCenter);
    Button* followBtn_ = add<Button>("开启提醒", RoomStyles::follow);
    View* line_ = add<View>(Colors::separator);
    Button* closeBtn_ = add<Button>(Icon{"room_pop_close", "关闭"});
};

}  // namespace rovane
