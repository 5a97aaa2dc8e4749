#pragma once

#include "Player/View/PlayerStyles.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

/// What the player shrinks to in chat-only mode: it says why there is no picture and leads back to it.
class ChatOnlyBar : public View {
    Q_OBJECT

public:
    ChatOnlyBar();

signals:
    void backToLiveClicked();

protected:
    void layoutChildren() override;

private:
    ImageView* icon_ = add<ImageView>("player_chat_only");
    Label* title_ = add<Label>("聊天模式", PlayerStyles::title);
    Label* hint_ = add<Label>("视频已关闭，聊天不受影响", PlayerStyles::chatOnlyHint);
    Button* backToLive_ = add<Button>("返回直播", PlayerStyles::barButton);
};

}  // namespace rovane
