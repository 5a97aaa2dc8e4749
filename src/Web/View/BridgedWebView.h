#pragma once

#include "Platform/Clock.h"
#include "Ui/WebView.h"

namespace rovane {

/// The thin bar that shows how far a page has loaded.
class LoadProgressBar : public View {
public:
    LoadProgressBar();

    void setTintColor(const QColor& color) { fill_->setBackground(color); }
    double progress() const { return progress_; }
    /// From 0 to 1. At 1 the bar stays a moment, then fades out and starts again at 0.
    void setProgress(double progress);

protected:
    void layoutChildren() override;

private:
    View* fill_ = add<View>();
    double progress_ = 0;
    Timer fadeDelay_;
};

/// The view of the platform's full pages: one page of the web engine with the bridge, under a thin bar
/// of the page's progress. It reports the page's loads; links are the host's to route.
class BridgedWebView : public View {
    Q_OBJECT

public:
    BridgedWebView();

    /// Null without a web engine.
    web::WebPage* page() const { return webView_->page(); }
    LoadProgressBar* progressView() const { return progressView_; }
    /// Where the bar lies, from the top of the view.
    void setProgressTop(int top);
    void setTintColor(const QColor& color) { progressView_->setTintColor(color); }

    /// Addresses that are not to be loaded (see `PlatformHosts::isLoadable`) are ignored.
    void loadURLString(const QString& address);
    void loadHTMLString(const QString& html);

signals:
    void didStartLoad();
    void didFinishLoadingURL(const QUrl& address);
    void didFailToLoadURL(const QUrl& address);
    /// A notice, not a question: the navigation goes on. `mayLeave` says whether the program, a person's
    /// tap or a page of the platform set it off, and so whether its link may be handed to the system.
    void shouldStartLoadWithURL(const QUrl& address, bool mayLeave);

protected:
    void layoutChildren() override;

private:
    WebView* webView_ = add<WebView>();
    LoadProgressBar* progressView_ = add<LoadProgressBar>();
    int progressTop_ = 0;
};

}  // namespace rovane
