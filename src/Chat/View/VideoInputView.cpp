#include "Chat/View/VideoInputView.h"

#include "Chat/View/ChatStyles.h"
#include "Common/View/Palette.h"
#include "Player/Model/VideoPlayerTool.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/TextField.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = ChatStyles::LandscapeInput;

/// One colour choice: a swatch, ringed while chosen.
class VideoInputColorCell : public View {
public:
    VideoInputColorCell(int colorType, const QString& name) : colorType_(colorType) {
        setAccessibleName(name);
    }

    void setChecked(bool checked) {
        checked_ = checked;
        update();
    }

protected:
    void paint(QPainter& painter) override {
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = rect().center() + QPointF(0.5, 0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(VideoInputView::colorOf(colorType_));
        painter.drawEllipse(centre, 9, 9);
        if (checked_) {
            painter.setPen(QPen(Colors::textOnDark, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, 13, 13);
        }
    }

private:
    int colorType_;
    bool checked_ = false;
};

}  // namespace

VideoInputView::VideoInputView()
    : maskView_(add<View>()),
      inputContainer_(add<View>(Colors::black(0.95))),
      colorTitleLabel_(inputContainer_->add<Label>("炫彩弹幕", ChatStyles::colourTitle)),
      textContainer_(inputContainer_->add<View>(Colors::white(0.15))),
      textField_(inputContainer_->add<TextField>("加入我凡弹幕大军吧~", ChatStyles::input)),
      sendBtn_(inputContainer_->add<Button>("发送", ChatStyles::send)) {
    for (int index = 0; index < kColours; ++index) {
        auto* cell = inputContainer_->add<VideoInputColorCell>(index, QString("颜色%1").arg(index + 1));
        cell->onTap([this, index] { select(index); });
        colours_.push_back(cell);
    }
    static_cast<VideoInputColorCell*>(colours_[0])->setChecked(true);
    textContainer_->setCornerRadius(15);
    textField_->setTextColor(Colors::textOnDark, Palette::quietText);
    sendBtn_->setFill(Palette::brightBlue);
    sendBtn_->setCornerRadius(Metrics::cornerRadius);
    sendBtn_->onClick([this] { emit videoInputClickSend(); });
    connect(textField_, &TextField::submitted, this, [this] { emit videoInputClickSend(); });
    maskView_->onTap([this] {
        textField_->endEditing();
        hide();
    });
    hide();
}

QColor VideoInputView::colorOf(int index) {
    return VideoPlayerTool::getColorBarrageWithType(std::clamp(index, 0, kColours - 1));
}

void VideoInputView::layoutChildren() {
    place(maskView_).fill();
    place(inputContainer_).fillWidth().bottom().height(looks::containerHeight);
    place(colorTitleLabel_).left(20).top(0).size(60, 52);
    for (size_t index = 0; index < colours_.size(); ++index)
        place(colours_[index]).left(20 + 60 + 25 + double(index) * 36).top(0).size(26, 52);
    place(sendBtn_).right(12).top(52).size(77, 30);
    place(textContainer_).left(12).top(52).leftOf(sendBtn_, 12).height(30);
    place(textField_).cover(textContainer_);
    textField_->setPadding(15);
}

void VideoInputView::select(int index) {
    if (rules_ && !rules_->videoInputShouldSelected(index))
        return;
    selectedIndex_ = index;
    textField_->setTextColor(colorOf(index), Palette::quietText);
    for (size_t other = 0; other < colours_.size(); ++other)
        static_cast<VideoInputColorCell*>(colours_[other])->setChecked(int(other) == index);
}

MPInputView::MPInputView()
    : maskView_(add<View>()),
      inputBar_(add<View>(Colors::surface)),
      textField_(inputBar_->add<TextField>("和大家说点什么", ChatStyles::input)),
      sendBtn_(inputBar_->add<Button>("发送", ChatStyles::send)) {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    textField_->setBackground(Colors::pageBackground);
    textField_->setCornerRadius(16);
    textField_->setPadding(12);
    sendBtn_->setStyle(Styles::primaryButton);
}

void MPInputView::layoutChildren() {
    place(inputBar_).fillWidth().bottom().height(looks::inputBarHeight);
    place(maskView_).fillWidth().top(0).above(inputBar_);
    place(sendBtn_).right(10).centerY().size(60, 32);
    place(textField_).left(10).leftOf(sendBtn_, 10).centerY().height(32);
}

}  // namespace rovane
