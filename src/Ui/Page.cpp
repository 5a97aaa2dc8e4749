#include "Ui/Page.h"

#include "Ui/PageStack.h"
#include "Ui/Screen.h"
#include "Ui/Trace.h"

namespace rovane {

PageStack* Page::stack() const {
    return nearest<PageStack>(parentWidget());
}

Page* Page::innermostPage() {
    return activeChild() ? activeChild()->innermostPage() : this;
}

void Page::push(std::unique_ptr<Page> page, bool animated) {
    if (PageStack* pages = stack())
        pages->pushPage(std::move(page), animated);
    else
        present(std::move(page), animated);
}

void Page::present(std::unique_ptr<Page> page, bool animated) {
    Screen::current().present(std::move(page), animated);
}

void Page::dismiss(bool animated, Action finished) {
    Screen::current().dismiss(this, animated, std::move(finished));
}

void Page::leave(bool animated) {
    if (!Owner(this).isAlive())
        return;
    PageStack* pages = stack();
    const int index = pages ? pages->indexOf(this) : 0;
    if (index > 0)
        pages->popToDepth(index, animated);
    else
        dismiss(animated);
}

void Page::setStatusBarStyle(StatusBarStyle style) {
    statusBarStyle_ = style;
    if (onScreen_)
        Screen::current().updateStatusBar();
}

void Page::loadViewIfNeeded() {
    if (!std::exchange(loaded_, true))
        viewDidLoad();
}

void Page::beginTransition(bool appearing) {
    if (appearing == onScreen_)
        return;
    onScreen_ = appearing;
    inTransition_ = true;
    if (appearing) {
        loadViewIfNeeded();
        viewWillAppear();
    } else {
        viewWillDisappear();
    }
    if (Page* child = activeChild())
        child->beginTransition(onScreen_);
}

void Page::endTransition() {
    if (!std::exchange(inTransition_, false))
        return;
    if (Page* child = activeChild())
        child->endTransition();
    if (onScreen_) {
        viewDidAppear();
        Trace::markShown(typeid(*this));
    } else {
        viewDidDisappear();
    }
}

void Page::setOnScreen(bool onScreen) {
    beginTransition(onScreen);
    endTransition();
}

}  // namespace rovane
