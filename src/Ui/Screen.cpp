#include "Ui/Screen.h"

#include "Ui/Alert.h"
#include "Ui/PageStack.h"
#include "Ui/StatusBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace rovane {
namespace {

constexpr Duration kTransition = 320ms;

}  // namespace

Screen* Screen::current_ = nullptr;

Screen::Screen(QWidget* window) : View(Colors::videoGround), statusBar_(add<StatusBar>()) {
    current_ = this;
    setParent(window);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Holds the focus when nothing is edited, or Qt would give it to the next text field.
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
    floatingLayer_->setTouchPolicy(TouchPolicy::ChildrenOnly);
    alertLayer_->setTouchPolicy(TouchPolicy::ChildrenOnly);

    Device& device = Device::shared();
    resize(sizeIn(device.orientation()));
    device.setRotationFilter([this](Orientation orientation) {
        const Page* page = topFullScreenPage();
        return page && page->supportsOrientation(orientation);
    });
    connect(&device, &Device::orientationChanged, this, [this](Orientation orientation) {
        touchRouter_.cancel();
        resize(sizeIn(orientation));
        updateStatusBar();
    });
    connect(&device, &Device::enteredBackground, this, [this] { touchRouter_.cancel(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
    layoutNow();
}

Screen::~Screen() {
    // Pages may reach for the screen while they go.
    disconnect(qApp, nullptr, this, nullptr);
    Device::shared().setRotationFilter({});
    presentations_.clear();
    for (const View* layer : {pageLayer_, floatingLayer_, alertLayer_}) {
        while (!layer->children().isEmpty())
            delete layer->children().last();
    }
    current_ = nullptr;
}

QSize Screen::sizeIn(Orientation orientation) {
    const QSize portrait(Metrics::screenShortSide, Metrics::screenLongSide);
    return orientation == Orientation::Portrait ? portrait : portrait.transposed();
}

void Screen::setRootPage(std::unique_ptr<Page> page) {
    if (isPresenting())
        dismissFrom(1, false, {});
    if (!presentations_.empty()) {
        presentations_.front().page->setOnScreen(false);
        presentations_.front().page->dispose();
    }
    presentations_ = {{pageLayer_->adopt(std::move(page))}};
    presentations_.front().page->lower();
    layoutNow();
    presentations_.front().page->setOnScreen(true);
    topPageChanged();
}

void Screen::present(std::unique_ptr<Page> page, bool animated) {
    prepareForPageChange();
    transition_.finish();
    Page* covered = topFullScreenPresentation();
    Page* stack = pageLayer_->add<PageStack>(std::move(page));
    presentations_.push_back({stack});
    topPageChanged();
    layoutNow();
    covered->beginTransition(false);
    stack->beginTransition(true);
    slide(stack, true, animated, [covered, stack] {
        covered->hide();
        covered->endTransition();
        stack->endTransition();
    });
}

Popup* Screen::presentCard(std::unique_ptr<Page> page, QSize size) {
    Page* shown = page.get();
    Popup* card = showPopup(std::make_unique<Popup>(std::move(page), PopupOptions{.size = size}), false);
    presentations_.push_back({shown, card});
    connect(card, &Popup::cancelled, shown, &Page::goBack);
    connect(card, &Popup::dismissed, this, [this, shown] { dismiss(shown); });
    shown->setOnScreen(true);
    return card;
}

void Screen::dismiss(const Page* page, bool animated, Action finished) {
    transition_.finish();
    for (int index = 1; index < countOf(presentations_); ++index) {
        if (presentations_[index].page->isAncestorOf(page))
            return dismissFrom(index, animated, std::move(finished));
    }
    callIfSet(finished);
}

void Screen::dismissFrom(int index, bool animated, Action finished) {
    prepareForPageChange();
    Page* leaving = topFullScreenPresentation();
    const std::vector<Presentation> closed(presentations_.begin() + index, presentations_.end());
    presentations_.resize(index);
    for (const auto& [page, card] : closed) {
        page->beginTransition(false);
        Owner::retire(page);
        if (card) {
            page->endTransition();
            card->dismiss();
        } else if (page != leaving) {
            page->dispose();
        }
    }

    Page* revealed = topFullScreenPresentation();
    if (revealed == leaving)
        return callIfSet(finished);
    revealed->show();
    topPageChanged();
    layoutNow();
    revealed->beginTransition(true);
    slide(leaving, false, animated, [leaving, revealed, finished = std::move(finished)] {
        leaving->endTransition();
        leaving->dispose();
        revealed->endTransition();
        callIfSet(finished);
    });
}

void Screen::slide(Page* page, bool entering, bool animated, Action finished) {
    pageLayer_->setTouchPolicy(TouchPolicy::Swallows);
    transition_.start({
        .duration = kTransition,
        .step =
            [this, page, entering](double progress) {
                page->setTranslation({0, qRound(height() * (entering ? 1 - progress : progress))});
            },
        .finished =
            [this, finished = std::move(finished)] {
                pageLayer_->setTouchPolicy(TouchPolicy::Takes);
                finished();
            },
    });
    if (!animated)
        transition_.finish();
}

Popup* Screen::showPopup(std::unique_ptr<Popup> popup, bool topmost) {
    prepareForPageChange();
    Popup* shown = (topmost ? alertLayer_ : pageLayer_)->adopt(std::move(popup));
    place(shown).fill();
    updateStatusBar();
    connect(shown, &Popup::dismissed, this, &Screen::updateStatusBar);
    return shown;
}

void Screen::whenNoPopup(QObject* owner, Action action) {
    Popup* shown = topPopup();
    if (!shown)
        return action();
    connect(
        shown, &Popup::dismissed, owner,
        [this, owner, action = std::move(action)] { whenNoPopup(owner, action); }, Qt::SingleShotConnection);
}

Page* Screen::topPage() const {
    return presentations_.empty() ? nullptr : presentations_.back().page->innermostPage();
}

Page* Screen::topFullScreenPage() const {
    Page* presentation = topFullScreenPresentation();
    return presentation ? presentation->innermostPage() : nullptr;
}

Page* Screen::topFullScreenPresentation() const {
    const auto found = std::find_if(presentations_.rbegin(), presentations_.rend(),
                                    [](const Presentation& entry) { return !entry.card; });
    return found == presentations_.rend() ? nullptr : found->page;
}

void Screen::endEditing() {
    setFocus();
}

void Screen::updateStatusBar() {
    const Page* page = topFullScreenPage();
    const bool shown = page && width() < height() && !statusBarCovered_;
    StatusBarStyle style = shown ? page->statusBarStyle() : StatusBarStyle::Hidden;
    if (const Popup* popup = topPopup(); popup && popup->statusBarStyle() && style != StatusBarStyle::Hidden)
        style = *popup->statusBarStyle();
    statusBar_->setBarStyle(style);
}

void Screen::setStatusBarCovered(bool covered) {
    statusBarCovered_ = covered;
    updateStatusBar();
}

void Screen::prepareForPageChange() {
    touchRouter_.cancel();
    endEditing();
}

void Screen::topPageChanged() {
    Device& device = Device::shared();
    const Page* page = topFullScreenPage();
    if (page && !page->supportsOrientation(device.orientation()))
        device.rotateTo(device.orientation() == Orientation::Portrait ? Orientation::Landscape
                                                                      : Orientation::Portrait);
    updateStatusBar();
}

void Screen::layoutChildren() {
    for (View* layer : {pageLayer_, floatingLayer_, alertLayer_}) {
        place(layer).fill();
        for (Popup* popup : layer->findChildren<Popup*>(Qt::FindDirectChildrenOnly))
            place(popup).fill();
    }
    if (Page* page = topFullScreenPresentation())
        place(page).fill();
    place(statusBar_).fillWidth().top().height(Metrics::statusBarHeight);
}

void Screen::showEvent(QShowEvent*) {
    window()->windowHandle()->installEventFilter(&touchRouter_);
    window()->windowHandle()->installEventFilter(this);
}

bool Screen::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::KeyPress && !QApplication::activePopupWidget() &&
           handleKey(static_cast<QKeyEvent*>(event)->key());
}

Popup* Screen::topPopup() const {
    for (const View* layer : {alertLayer_, pageLayer_}) {
        const QObjectList& children = layer->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (!Owner(*child).isAlive())
                continue;
            if (auto* popup = qobject_cast<Popup*>(*child))
                return popup;
            if (qobject_cast<Page*>(*child))
                return nullptr;
        }
    }
    return nullptr;
}

bool Screen::handleKey(int key) {
    Popup* popup = topPopup();
    auto* alert = popup ? qobject_cast<Alert*>(popup->content()) : nullptr;
    if (alert && !keyboardShown_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        alert->chooseLast();
        return true;
    }
    if (key != Qt::Key_Escape)
        return false;

    // A web page holds the focus once it was tapped, but only a field that takes text has the keyboard
    // that Escape puts away; otherwise Escape goes back.
    const QWidget* focused = QApplication::focusWidget();
    if (keyboardShown_ && focused && focused->inputMethodQuery(Qt::ImEnabled).toBool())
        endEditing();
    else if (alert)
        alert->chooseFirst();
    else if (popup)
        popup->cancel();
    else if (Page* page = topPage())
        page->goBack();
    return true;
}

void Screen::focusMoved(const QWidget* widget) {
    if (!widget && !isActiveWindow())
        return;
    const bool shown = widget && widget != this && isAncestorOf(widget);
    if (std::exchange(keyboardShown_, shown) == shown)
        return;
    if (shown)
        emit keyboardWillShow();
    else
        emit keyboardWillHide();
}

}  // namespace rovane
