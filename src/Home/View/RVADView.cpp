#include "Home/View/RVADView.h"

#include "Common/View/WebImageView.h"
#include "Home/View/HomeStyles.h"
#include "Platform/Clock.h"
#include "Ui/Button.h"
#include "Ui/Placement.h"
#include "Ui/Screen.h"

namespace rovane {
namespace {

namespace looks = HomeStyles::LaunchAd;

constexpr auto kSkipTitle = "跳过广告";

}  // namespace

RVADView::RVADView(const ADModel& model, QSize screenPoints, Action finish,
                   std::function<void(const QString&)> jump)
    : model_(model),
      finish_(std::move(finish)),
      jump_(std::move(jump)),
      adImageview_(add<WebImageView>(ContentMode::Fill)),
      gotoBtn_(add<Button>(kSkipTitle, HomeStyles::overPicture)) {
    gotoBtn_->setFill(Colors::black(looks::skipBackground));
    gotoBtn_->setTitleColor(HomeStyles::skipPressed, Button::Pressed);
    gotoBtn_->setCornerRadius(looks::skipSize.height() / 2.0);
    gotoBtn_->setHidden(true);
    // Made only for a picture that is here: the ad takes the whole screen until its count-down stops.
    Screen::current().setStatusBarCovered(true);
    gotoBtn_->onClick([this] { removeAD(); });
    adImageview_->onTap([this] { jumpToURL(); });
    // The skip button comes with the picture: a picture that does not decode ends the ad unseen.
    adImageview_->downloadImage(model_.getADURL(screenPoints), {}, [this](bool loaded) {
        isSeen_ = loaded;
        if (loaded)
            gotoBtn_->setHidden(false);
        else
            removeAD();
    });
}

void RVADView::layoutChildren() {
    place(adImageview_).fillWidth().fillHeight();
    place(gotoBtn_)
        .size(looks::skipSize.width(), looks::skipSize.height())
        .right(looks::skipRight)
        .top(looks::skipTop);
}

void RVADView::startCountDown() {
    countDown_ = kCountDownSeconds;
    countDownTimer_.reset();
    updateCountDown();
}

void RVADView::updateCountDown() {
    if (--countDown_ < 0)
        return removeAD();
    Clock::after(1s, &countDownTimer_, [this] { updateCountDown(); });
}

void RVADView::stopCountDown() {
    countDownTimer_.reset();
    Screen::current().setStatusBarCovered(false);
}

void RVADView::jumpToURL() {
    if (!jump_)
        return;
    if (model_.url.isEmpty())
        return removeAD();
    jump_(model_.url);
}

void RVADView::removeAD() {
    stopCountDown();
    if (finish_)
        std::exchange(finish_, {})();
}

}  // namespace rovane
