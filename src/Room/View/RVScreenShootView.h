#pragma once

#include "Records/RVRoomInfo.h"
#include "Ui/View.h"
#include "Web/Model/RVShareContent.h"

#include <functional>

namespace rovane {

class Button;
class ImageView;
class Label;
class WebImageView;

/// Renders a view, as it is drawn now, into a picture at the screen's scale, and at twice the size at
/// least, so that the QR code in a shared card stays readable on the phone that gets it.
QImage screenView(QWidget* view);

/// The card that a screenshot in a room brings up: the room's picture in a white frame, and across the
/// frame's foot the QR code of the room's web address, its title, the anchor and a hint. Its share button
/// renders the frame, without the buttons, into a share content for the room to share. It lies over the
/// whole screen until it is closed, tapped beside or removed by the room.
class RVScreenShootView : public View {
public:
    using CommitToShare = std::function<void(const RVShareContent& content)>;

    static RVScreenShootView* showScreenShootWithRoomInfo(const RVRoomInfo& room, const QImage& shareImage,
                                                          CommitToShare commitToShare);

    explicit RVScreenShootView(bool portrait);

    void setRoomInfo(const RVRoomInfo& room);
    void setShareImage(const QImage& image);
    void setCommitToShare(CommitToShare commit) { commitToShare_ = std::move(commit); }

    /// The code's picture, as made; null when the address does not fit in a code.
    const QImage& qrImage() const { return qrImage_; }
    View* frameView() const { return bgView_; }
    void onShare();
    void onCancel();

protected:
    void layoutChildren() override;

private:
    void layoutFrame(double frameHeight);

    const bool orientationPortrait_;
    /// Sizes come from the screen when the card is made, and hold for its life.
    const QSizeF screen_;
    RVRoomInfo roomInfo_;
    CommitToShare commitToShare_;
    QImage qrImage_;
    View* bgView_;
    ImageView* shareImageView_;
    View* imageBorder_;
    View* bottomBgView_;
    View* qrImageView_;
    Label* roomTitleLabel_;
    Label* nameLabel_;
    Label* hintLabel_;
    WebImageView* headImageView_;
    Button* shareBtn_;
    Button* canerBtn_;
    double frameHeight_;
};

}  // namespace rovane
