#include "Web/View/BridgedWebView.h"

#include "Web/Model/PlatformHosts.h"
#include "Web/View/WebStyles.h"

namespace rovane {

namespace looks = WebStyles::BridgedWebView;

namespace {

constexpr Duration kFadeDelay = 300ms;
constexpr Duration kFadeLength = 300ms;

}  // namespace

LoadProgressBar::LoadProgressBar() {
    setTouchPolicy(TouchPolicy::Ignores);
    fill_->setBackground(Colors::accent);
    setOpacity(0);
}

void LoadProgressBar::setProgress(double progress) {
    progress_ = std::clamp(progress, 0.0, 1.0);
    stopAnimations();
    setOpacity(1);
    setNeedsLayout();
    if (progress_ < 1) {
        fadeDelay_.stop();
        return;
    }
    fadeDelay_.startOnce(kFadeDelay, [this] {
        fadeTo(0, kFadeLength, [this] {
            progress_ = 0;
            setNeedsLayout();
        });
    });
}

void LoadProgressBar::layoutChildren() {
    place(fill_).left().top().height(height()).width(qRound(width() * progress_));
}

BridgedWebView::BridgedWebView() {
    web::WebPage* shown = page();
    if (!shown)
        return;
    connect(shown, &web::WebPage::navigationStarting, this,
            [this, shown](const QUrl& address, web::Navigator by) {
                // A foreign page that sends itself to a link of another program goes nowhere outside.
                const bool fromPlatform = PlatformHosts::isPlatformAddress(shown->url());
                emit shouldStartLoadWithURL(address, by != web::Navigator::Page || fromPlatform);
            });
    connect(shown, &web::WebPage::loadStarted, this, [this] {
        progressView_->setProgress(0);
        emit didStartLoad();
    });
    connect(shown, &web::WebPage::loadProgress, this,
            [this](int percent) { progressView_->setProgress(percent / 100.0); });
    connect(shown, &web::WebPage::loadFinished, this, [this](const QUrl& address, bool succeeded) {
        progressView_->setProgress(1);
        if (succeeded)
            emit didFinishLoadingURL(address);
        else
            emit didFailToLoadURL(address);
    });
}

void BridgedWebView::setProgressTop(int top) {
    progressTop_ = top;
    setNeedsLayout();
}

void BridgedWebView::loadURLString(const QString& address) {
    if (page() && PlatformHosts::isLoadable(address))
        page()->load(QUrl(address.trimmed()));
}

void BridgedWebView::loadHTMLString(const QString& html) {
    if (page())
        page()->loadHtml(html);
}

void BridgedWebView::layoutChildren() {
    place(webView_).fill();
    place(progressView_).fillWidth().top(progressTop_).height(looks::progressHeight);
}

}  // namespace rovane
