#pragma once

#include "Ui/View.h"

namespace rovane {

class Button;

/// The row of buttons at the foot of the portrait room: more, chat, share and full screen from the left,
/// the gift alone at the right.
class MPBottomBar : public View {
public:
    static constexpr int kHeight = 56;
    static constexpr int kButtonSide = 44;

    MPBottomBar();

    Button* moreBtn() const { return moreBtn_; }
    Button* chatBtn() const { return chatBtn_; }
    Button* shareBtn() const { return shareBtn_; }
    Button* landscapeBtn() const { return landscapeBtn_; }
    Button* giftBtn() const { return giftBtn_; }

    /// An upright stream has no use for the full-screen button, which then takes no room.
    void updatePortraitVideo(bool portraitVideo);
    /// In landscape the button leaves full screen.
    void showLandscape(bool landscape);

protected:
    void layoutChildren() override;

private:
    Button* moreBtn_;
    Button* chatBtn_;
    Button* shareBtn_;
    Button* landscapeBtn_;
    Button* giftBtn_;
    bool portraitVideo_ = true;
};

}  // namespace rovane
