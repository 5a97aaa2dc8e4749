#pragma once

#include "Ui/Page.h"
#include "Ui/Popup.h"
#include "Ui/TouchRouter.h"

namespace rovane {

class StatusBar;

/// The phone's screen. From the bottom: the root page, what is presented over it, the floating layer,
/// alerts and the status bar.
class Screen : public View {
    Q_OBJECT

public:
    explicit Screen(QWidget* window);
    ~Screen() override;

    static Screen& current() { return *current_; }
    static QSize sizeIn(Orientation orientation);

    Page* rootPage() const { return presentations_.empty() ? nullptr : presentations_.front().page; }
    /// Replaces all pages.
    void setRootPage(std::unique_ptr<Page> page);
    /// Slides a page up over everything, as the root of a stack of its own.
    void present(std::unique_ptr<Page> page, bool animated = true);
    /// Shows a page as a card. It closes by `Page::dismiss`, and a tap beside it is its `goBack`.
    Popup* presentCard(std::unique_ptr<Page> page, QSize size);
    /// Closes the presentation that holds `page`, with everything presented after it.
    void dismiss(const Page* page, bool animated = true, Action finished = {});
    Popup* showPopup(std::unique_ptr<Popup> popup, bool topmost);
    /// Calls `action` once no card, sheet or alert is on the screen, so that what asks unbidden waits its
    /// turn. It dies with `owner`.
    void whenNoPopup(QObject* owner, Action action);

    /// Whether a page or a card lies over the root page.
    bool isPresenting() const { return presentations_.size() > 1; }
    /// Whether a card, sheet or alert lies over the page in front.
    bool isShowingPopup() const { return topPopup() != nullptr; }
    /// The page that the person is looking at, which may be a card.
    Page* topPage() const;
    /// The same, without cards: it decides the orientation and the status bar.
    Page* topFullScreenPage() const;

    /// For views that stay above all pages. Only they take touches, not the layer.
    View* floatingLayer() const { return floatingLayer_; }
    View* alertLayer() const { return alertLayer_; }

    void endEditing();
    bool isTouching() const { return touchRouter_.isTouching(); }
    void updateStatusBar();
    /// A view over every page, such as the launch ad, hides the status bar whatever the pages ask.
    void setStatusBarCovered(bool covered);
    /// For containers, before they change pages: ends the touch and the editing.
    void prepareForPageChange();
    /// For containers, afterwards: turns the screen and the status bar to suit the new page.
    void topPageChanged();

signals:
    /// The desktop's keyboard takes no room on the screen, so these carry no frame.
    void keyboardWillShow();
    void keyboardWillHide();

protected:
    void layoutChildren() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    struct Presentation {
        Page* page;
        /// Null for a page that fills the screen.
        Popup* card = nullptr;
    };

    void slide(Page* page, bool entering, bool animated, Action finished);
    void dismissFrom(int index, bool animated, Action finished);
    Page* topFullScreenPresentation() const;
    Popup* topPopup() const;
    bool handleKey(int key);
    void focusMoved(const QWidget* widget);

    static Screen* current_;

    View* pageLayer_ = add<View>();
    View* floatingLayer_ = add<View>();
    View* alertLayer_ = add<View>();
    StatusBar* statusBar_;
    bool statusBarCovered_ = false;
    /// The first is the root page.
    std::vector<Presentation> presentations_;
    TouchRouter touchRouter_{this};
    Tween transition_;
    bool keyboardShown_ = false;
};

}  // namespace rovane
