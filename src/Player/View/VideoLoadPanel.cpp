#include "Player/View/VideoLoadPanel.h"

#include "Player/View/PlayerStyles.h"
#include "Ui/Placement.h"

namespace rovane {
namespace looks = PlayerStyles::LoadPanel;

VideoLoadPanel::VideoLoadPanel() {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    primary_->setStyle(Styles::accentButton);
    primary_->setCornerRadius(looks::buttonHeight / 2.0);
    secondary_->setBorder(Colors::white(0.8), 1);
    secondary_->setCornerRadius(looks::buttonHeight / 2.0);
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
    const int buttonsHeight = buttons ? looks::buttonGap + looks::buttonHeight : 0;
    const int room = std::max(height() - 2 * looks::edgeMargin - buttonsHeight, 0);
    // The notice's lines wrap at its width, which its height then follows.
    place(notice_).fillWidth().height(room);
    const int content = notice_->heightFor(room);
    const int top = (height() - content - buttonsHeight) / 2;
    place(notice_).fillWidth().height(content).top(top);
    const int buttonsTop = top + content + looks::buttonGap;
    if (secondary_->isVisible()) {
        place(secondary_)
            .size(looks::buttonWidth, looks::buttonHeight)
            .right(width() / 2 + 8)
            .top(buttonsTop);
        place(primary_).size(looks::buttonWidth, looks::buttonHeight).left(width() / 2 + 8).top(buttonsTop);
    } else {
        place(primary_).size(looks::buttonWidth, looks::buttonHeight).centerX().top(buttonsTop);
    }
}

}  // namespace rovane
