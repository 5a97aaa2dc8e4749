#include "Player/View/VideoLoadPanel.h"

#include "Ui/Placement.h"

namespace rovane {
namespace {

constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 32;

}  // namespace

VideoLoadPanel::VideoLoadPanel() : View(Colors::black(0.72)) {
    text_->setMaxLines(2);
    primary_->setStyle(Styles::accentButton);
    primary_->setCornerRadius(kButtonHeight / 2.0);
    secondary_->setBorder(Colors::white(0.8), 1);
    secondary_->setCornerRadius(kButtonHeight / 2.0);
    primary_->onClick([this] {
        if (config_.type == VideoLoadConfig::MobileNetwork)
            emit continueClicked();
        else
            emit refreshClicked();
    });
    secondary_->onClick([this] { emit ignoreClicked(); });
    hide();
}

void VideoLoadPanel::show(const VideoLoadConfig& config) {
    config_ = config;
    setVisible(config.type != VideoLoadConfig::Unknown);
    const bool mobile = config.type == VideoLoadConfig::MobileNetwork;
    const bool failed = config.type == VideoLoadConfig::LoadError;
    icon_->setVisible(failed);
    text_->setText(mobile ? "正在使用移动网络，继续播放将消耗流量" : failed ? "视频加载失败" : config.text);
    primary_->setVisible(mobile || failed);
    primary_->setTitle(mobile ? "继续播放" : "刷新重试");
    secondary_->setVisible(mobile);
    secondary_->setTitle("切换标清");
    setNeedsLayout();
    raise();
}

void VideoLoadPanel::layoutChildren() {
    const bool buttons = primary_->isVisible();
    const int middle = height() / 2 - (buttons ? 20 : 0);
    place(icon_).size(44, 44).centerX().top(middle - 56);
    place(text_).left(20).right(20).height(40).top(middle - 20);
    if (secondary_->isVisible()) {
        place(secondary_).size(kButtonWidth, kButtonHeight).right(width() / 2 + 8).top(middle + 28);
        place(primary_).size(kButtonWidth, kButtonHeight).left(width() / 2 + 8).top(middle + 28);
    } else {
        place(primary_).size(kButtonWidth, kButtonHeight).centerX().top(middle + 28);
    }
}

}  // namespace rovane
