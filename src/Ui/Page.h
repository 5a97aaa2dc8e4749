#pragma once

#include "Platform/Device.h"
#include "Ui/View.h"

namespace rovane {

class PageStack;

enum class StatusBarStyle { Dark, Light, Hidden };

/// A screenful of the application. It builds its views in its constructor, and starts its work in
/// `viewDidLoad` or `viewWillAppear`, when it has its size and its place among the pages.
class Page : public View {
    Q_OBJECT

public:
    explicit Page(const QColor& background = Colors::surface) : View(background) {}

    /// The nearest stack that this page is in, if any.
    PageStack* stack() const;
    /// The page that a container is showing.
    virtual Page* activeChild() const { return nullptr; }
    Page* innermostPage();

    /// Onto this page's stack; a page outside any stack presents the new one.
    void push(std::unique_ptr<Page> page, bool animated = true);
    /// Over the whole screen, as the root of a stack of its own.
    void present(std::unique_ptr<Page> page, bool animated = true);
    /// Closes the presentation that this page is part of, with everything presented after it.
    void dismiss(bool animated = true, Action finished = {});
    /// Pops this page, or dismisses it when it is the first of its stack.
    void leave(bool animated = true);
    /// What the back button and Escape do.
    virtual void goBack() { leave(); }

    /// The veto on rotation. When the page comes to the top, the screen turns to what it supports.
    virtual bool supportsOrientation(Orientation orientation) const {
        return orientation == Orientation::Portrait;
    }
    StatusBarStyle statusBarStyle() const { return statusBarStyle_; }
    void setStatusBarStyle(StatusBarStyle style);
    /// How far from the left edge a swipe back may begin; 0 forbids it.
    int swipeBackWidth() const { return swipeBackWidth_; }
    void setSwipeBackWidth(int width) { swipeBackWidth_ = width; }

    /// From `viewWillAppear` to `viewWillDisappear`.
    bool isOnScreen() const { return onScreen_; }

    /// Builds the page's views once, as its first appearance would, without showing it.
    void loadViewIfNeeded();
    /// For containers: sends the "will" event, here and to the active child.
    void beginTransition(bool appearing);
    /// For containers: sends the "did" event of the transition that was begun.
    void endTransition();
    void setOnScreen(bool onScreen);

protected:
    virtual void viewDidLoad() {}
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidDisappear() {}

private:
    StatusBarStyle statusBarStyle_ = StatusBarStyle::Dark;
    int swipeBackWidth_ = Metrics::screenLongSide;
    bool loaded_ = false;
    bool onScreen_ = false;
    bool inTransition_ = false;
};

}  // namespace rovane
