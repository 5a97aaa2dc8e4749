#pragma once

#include "Records/RVRoomInfo.h"
#include "Ui/Button.h"
#include "Ui/Label.h"

namespace rovane {

class WebImageView;

/// The rounded panel in the portrait room's top-left corner: the anchor, the viewers online and, while
/// the viewer does not follow, the subscribe button. The room keeps the follow state and hides the button.
class MPAnchorHeader : public View {
    Q_OBJECT

public:
    static constexpr int kHeight = 38;
    /// The widths that the room gives the header with the subscribe button and without it.
    static constexpr int kWidthWithFocus = 140;
    static constexpr int kWidthWithoutFocus = 102;

    MPAnchorHeader();

    void setData(const RVRoomInfo& info);
    void setOnlinesNum(qint64 count);
    /// Between rooms.
    void cleanData();
    Button* focusBtn() const { return focusBtn_; }
    QString onlinesText() const { return onlines_->text(); }
    QString nickNameText() const { return nickName_->text(); }

signals:
    void anchorHeaderAvatarClick();
    /// Always asks to follow: the button is hidden while the viewer follows.
    void anchorHeaderFocusClick(bool follow);

protected:
    void layoutChildren() override;

private:
    View* container_ = add<View>(Colors::black(0.5));
    WebImageView* avatar_;
    Label* nickName_;
    Label* onlines_;
    Button* focusBtn_;
};

}  // namespace rovane
