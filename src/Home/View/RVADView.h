#pragma once

#include "Home/Model/LaunchAds.h"
#include "Platform/Owner.h"
#include "Ui/View.h"

namespace rovane {

class Button;
class WebImageView;

/// The launch ad over the root screen: its picture, a skip button, and a countdown after which it goes
/// by itself. It is only made for an ad whose picture is in the cache.
class RVADView : public View {
public:
    static constexpr int kCountDownSeconds = 4;

    /// `finish` hears the ad end by itself or by the skip button; `jump` hears a tap on an ad with an
    /// address.
    RVADView(const ADModel& model, QSize screenPoints, Action finish,
             std::function<void(const QString&)> jump);

    void startCountDown();
    void stopCountDown();
    const ADModel& model() const { return model_; }
    /// Its picture came up: an ad whose picture does not decode ends without having been seen.
    bool isSeen() const { return isSeen_; }

protected:
    void layoutChildren() override;

private:
    void updateCountDown();
    void jumpToURL();
    void removeAD();

    ADModel model_;
    Action finish_;
    std::function<void(const QString&)> jump_;
    WebImageView* adImageview_;
    Button* gotoBtn_;
    int countDown_ = 0;
    bool isSeen_ = false;
    Lifetime countDownTimer_{this};
};

}  // namespace rovane
