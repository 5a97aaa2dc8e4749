#include "Player/View/VideoLoadPanel.h"

#include "Ui/Placement.h"

namespace rovane {
namespace {

constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 32;
constexpr int kButtonGap = 16;
/// The player's bars hold their buttons at the corners: the content may reach into their middle, but
/// keeps this far from the edges.
constexpr int kEdgeMargin = 20;

}  // namespace

VideoLoadPanel::VideoLoadPanel() {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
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
    notice_->setNotice(config.image, mobile   ? "正在使用移动网络，继续播放将消耗流量"
                                     : failed ? "视频加载失败"
                                              : config.text);
    primary_->setVisible(mobile || failed);
    primary_->setTitle(mobile ? "继续播放" : "刷新重试");
    secondary_->setVisible(mobile);
    secondary_->setTitle("切换标清");
    setNeedsLayout();
    raise();
}

void VideoLoadPanel::layoutChildren() {
    const bool buttons = primary_->isVisible();
    const int buttonsHeight = buttons ? kButtonGap + kButtonHeight : 0;
    const int room = std::max(height() - 2 * kEdgeMargin - buttonsHeight, 0);
    // The notice's lines wrap at its width, which its height then follows.
    place(notice_).fillWidth().height(room);
    const int content = notice_->heightFor(room);
    const int top = (height() - content - buttonsHeight) / 2;
    place(notice_).fillWidth().height(content).top(top);
    const int buttonsTop = top + content + kButtonGap;
    if (secondary_->isVisible()) {
        place(secondary_).size(kButtonWidth, kButtonHeight).right(width() / 2 + 8).top(buttonsTop);
        place(primary_).size(kButtonWidth, kButtonHeight).left(width() / 2 + 8).top(buttonsTop);
    } else {
        place(primary_).size(kButtonWidth, kButtonHeight).centerX().top(buttonsTop);
    }
}

}  // namespace rovane
