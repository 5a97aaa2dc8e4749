#include "Home/View/MainAppActiveView.h"

#include "Common/Model/ImageLoader.h"
#include "Common/Model/RVStatTool.h"
#include "Common/View/WebImageView.h"
#include "Home/View/HomeStyles.h"
#include "Platform/Clock.h"
#include "Ui/Button.h"
#include "Ui/Placement.h"

namespace rovane {
namespace {

namespace looks = HomeStyles::ActivityCard;

}  // namespace

MainAppActiveView::MainAppActiveView(std::function<void(const AppActive&)> open)
    : View(Colors::black(looks::dimming)),
      open_(std::move(open)),
      imageView_(add<WebImageView>(ContentMode::Fill)),
      closeBtn_(add<Button>(Icon{"activity_pop_close_normal", "关闭"})) {
    setHidden(true);
    imageView_->setBackground(Colors::pageBackground);
    imageView_->setCornerRadius(5);
    imageView_->onTap([this] { tapGesture(); });
    closeBtn_->setPicture("activity_pop_close_pressed", Button::Pressed);
    closeBtn_->onClick([this] { close(); });
}

void MainAppActiveView::layoutChildren() {
    const double shorter = std::min(width(), height());
    const double longer = std::max(width(), height());
    const double scale = shorter / looks::designWidth;
    place(imageView_)
        .size(shorter - 2 * looks::sideMargin * scale, longer - 2 * looks::endMargin * scale)
        .centerX()
        .centerY();
    place(closeBtn_).size(looks::closeSide, looks::closeSide).centerX().below(imageView_, looks::closeGap);
}

void MainAppActiveView::setData(std::vector<AppActive> data) {
    ImageLoader& loader = ImageLoader::shared();
    for (size_t index = 0; index < data.size(); ++index) {
        const AppActive& active = data[index];
        if (!loader.isOnDisk(active.pic))
            loader.prefetch(active.pic);
        else if (index == 0 && active.isValid(Clock::now()))
            setActive(active);
    }
}

void MainAppActiveView::setActive(const AppActive& active) {
    active_ = active;
    imageView_->downloadImage(active.pic);
    const QDateTime now = Clock::now();
    if (!mayShowActive(active, now))
        return;
    setHidden(false);
    RVStatTool::trackEvent("main_ad_show");
    rememberShownActive(active, now);
}

void MainAppActiveView::tapGesture() {
    const AppActive tapped = *active_;
    close();
    RVStatTool::trackEvent("main_ad_click");
    open_(tapped);
}

void MainAppActiveView::close() {
    hide();
    deleteLater();
}

}  // namespace rovane
