#include "Room/View/RVScreenShootView.h"

#include "App/State/RVAPIConfig.h"
#include "Common/View/WebImageView.h"
#include "Platform/Device.h"
#include "Room/Model/RoomShare.h"
#include "Room/View/RoomStyles.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/Pictures.h"
#include "Ui/Screen.h"
#include "Web/Model/RVQRImageMaker.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = RoomStyles::Screenshot;

constexpr auto kHint = "识别二维码\n打开直播间";
constexpr int kMinimumShareScale = 2;

/// The code, drawn module for module: smoothing would blur the edges that readers look for.
class QRCodeView : public View {
public:
    void setImage(const QImage& image) {
        image_ = image;
        update();
    }

protected:
    void paint(QPainter& painter) override {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (!image_.isNull())
            painter.drawImage(rect(), image_);
    }

private:
    QImage image_;
};

double shareScale(const QWidget* view) {
    return std::max<double>(view->devicePixelRatioF(), kMinimumShareScale);
}

}  // namespace

QImage screenView(QWidget* view) {
    const double scale = shareScale(view);
    QImage picture(view->size() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    view->render(&painter, {}, {}, QWidget::DrawChildren);
    return picture;
}

RVScreenShootView* RVScreenShootView::showScreenShootWithRoomInfo(const RVRoomInfo& room,
                                                                  const QImage& shareImage,
                                                                  CommitToShare commitToShare) {
    Screen& screen = Screen::current();
    auto* card = new RVScreenShootView(Device::shared().orientation() == Orientation::Portrait);
    card->setShareImage(shareImage);
    card->setRoomInfo(room);
    card->setCommitToShare(std::move(commitToShare));
    screen.alertLayer()->attach(card);
    card->setGeometry(screen.alertLayer()->rect());
    card->show();
    return card;
}

RVScreenShootView::RVScreenShootView(bool portrait)
    : orientationPortrait_(portrait),
      screen_(Screen::sizeIn(portrait ? Orientation::Portrait : Orientation::Landscape)),
      bgView_(add<View>(Colors::surface)),
      shareImageView_(bgView_->add<ImageView>(QString(), ContentMode::Fill)),
      imageBorder_(bgView_->add<View>()),
      bottomBgView_(bgView_->add<View>(Colors::surface)),
      qrImageView_(bottomBgView_->add<QRCodeView>()),
      roomTitleLabel_(bottomBgView_->add<Label>(QString(), RoomStyles::shotTitle)),
      nameLabel_(bottomBgView_->add<Label>(QString(), RoomStyles::shotCaption)),
      hintLabel_(bottomBgView_->add<Label>(kHint, RoomStyles::shotCaption)),
      headImageView_(bottomBgView_->add<WebImageView>()),
      shareBtn_(add<Button>("分享", RoomStyles::barButton)),
      canerBtn_(add<Button>(Icon{"ic_close_yule_gif", "关闭"})),
      frameHeight_(screen_.height() * (portrait ? 0.78 : 0.8)) {
    // A tap beside the frame closes the card; the frame itself keeps its taps.
    onTap([this] { onCancel(); });
    bgView_->setCornerRadius(5);
    bgView_->setTouchPolicy(TouchPolicy::Swallows);
    imageBorder_->setBorder(Palette::lightLine, 1);
    imageBorder_->setTouchPolicy(TouchPolicy::Ignores);
    hintLabel_->setMaxLines(0);
    headImageView_->setCornerRadius(10);
    shareBtn_->setFill(Palette::brightBlue);
    shareBtn_->onClick([this] { onShare(); });
    canerBtn_->onClick([this] { onCancel(); });
}

void RVScreenShootView::setRoomInfo(const RVRoomInfo& room) {
    roomInfo_ = room;
    const QImage logo = Pictures::named("rqlogo", {looks::logoPixels, looks::logoPixels}).toImage();
    // Made for the shared picture's scale, into which it is drawn pixel for pixel.
    const int pixels = static_cast<int>(looks::qrSide * shareScale(this));
    qrImage_ = RVQRImageMaker::encodeQRImageWithContent(RVAPIConfig::shared().baseUrl() + '/' + room.code,
                                                        pixels, logo);
    static_cast<QRCodeView*>(qrImageView_)->setImage(qrImage_);
    roomTitleLabel_->setText(room.title);
    if (!room.avatar.isEmpty())
        headImageView_->downloadImage(room.avatar + "-medium");
    nameLabel_->setText(room.nickname);
}

void RVScreenShootView::setShareImage(const QImage& image) {
    shareImageView_->setPixmap(QPixmap::fromImage(image));
}

void RVScreenShootView::layoutChildren() {
    layoutFrame(frameHeight_);
}

void RVScreenShootView::layoutFrame(double frameHeight) {
    const double width = screen_.width();
    const double height = screen_.height();
    const double topInset = 5 * std::min(width, height) / 375;
    if (orientationPortrait_) {
        place(bgView_).size(0.76 * width, frameHeight).center();
        place(shareImageView_).left(0.02 * width).top(topInset).size(0.72 * width, 0.72 * height);
        place(imageBorder_).left(0.02 * width).top(topInset).size(0.72 * width, frameHeight_ - 96 - topInset);
        place(bottomBgView_).fillWidth().bottom().height(95);
        place(roomTitleLabel_).left(65).top(6).size(0.72 * width - 120, 20);
        place(nameLabel_).left(95).top(28).size(0.72 * width - 160, 20);
        place(hintLabel_)
            .right(5)
            .top(12)
            .size(hintLabel_->sizeHint().width(), hintLabel_->sizeHint().height());
        place(shareBtn_)
            .left(bgView_->frame().left() + 5)
            .width(bgView_->width() - 10)
            .height(30)
            .top(bgView_->frame().bottom() + 1 - 35);
    } else {
        place(bgView_).size(0.65 * width, frameHeight).center();
        place(shareImageView_).left(0.01 * width).top(topInset).size(0.63 * width, 0.63 * height);
        place(imageBorder_).left(0.01 * width).top(topInset).size(0.63 * width, frameHeight_ - 60 - topInset);
        place(bottomBgView_).fillWidth().bottom().height(60);
        place(roomTitleLabel_).left(65).top(6).size(160, 20);
        place(nameLabel_).left(100).top(28).size(120, 20);
        place(hintLabel_)
            .right(90)
            .centerY()
            .size(hintLabel_->sizeHint().width(), hintLabel_->sizeHint().height());
        place(shareBtn_)
            .size(75, 30)
            .left(bgView_->frame().right() + 1 - 5 - 75)
            .top(bgView_->frame().bottom() + 1 - 15 - 30);
    }
    place(qrImageView_).left(5).top(5).size(looks::qrSide, looks::qrSide);
    place(headImageView_).left(65).top(28).size(20, 20);
    const QRect image = shareImageView_->frame().translated(bgView_->frame().topLeft());
    place(canerBtn_).size(24, 24).left(image.right() + 2 - 24).top(image.top() - 1);
}

void RVScreenShootView::onShare() {
    // Upright, the picture keeps less of the room so that it ends closer to the panel.
    if (orientationPortrait_) {
        layoutFrame(screen_.height() * 0.73);
        bgView_->layoutNow();
    }
    const QImage picture = screenView(bgView_);
    if (orientationPortrait_) {
        layoutFrame(frameHeight_);
        bgView_->layoutNow();
    }
    const RVShareContent content = shareContentWithScreenShootImage(roomInfo_, picture);
    if (commitToShare_)
        commitToShare_(content);
}

void RVScreenShootView::onCancel() {
    dispose();
}

}  // namespace rovane
