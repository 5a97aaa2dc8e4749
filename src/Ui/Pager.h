#pragma once

#include "Ui/ScrollView.h"

namespace rovane {

/// Views side by side, one to a width. Each is made when it first comes into sight and is hidden while
/// it is out of sight. One that is a `Page` gets its appear and disappear events.
class Pager : public ScrollView {
    Q_OBJECT

public:
    Pager();

    /// Replaces all pages.
    void setPages(int count, std::function<std::unique_ptr<View>(int index)> make, int current = 0);
    /// For a page that must exist from the start.
    template <class T, class... Arguments>
    T* addPage(Arguments&&... arguments) {
        T* page = content()->add<T>(std::forward<Arguments>(arguments)...);
        pages_.push_back(page);
        layoutNow();
        return page;
    }

    /// Takes the pages that have been made out of the pager, for a later `setPages` to hand back.
    std::vector<std::unique_ptr<View>> releasePages();

    int pageCount() const { return countOf(pages_); }
    /// Null for a page that has not been made yet.
    View* pageAt(int index) const { return pages_[index]; }
    int currentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index, bool animated = false);
    /// The current index with the fraction of a running swipe.
    double position() const { return width() > 0 ? offset() / width() : currentIndex_; }

signals:
    void currentChanged(int index);

protected:
    void layoutChildren() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showPagesInSight();
    void makeCurrent(int index);
    void setCurrentOnScreen(bool onScreen);

    std::vector<View*> pages_;
    std::function<std::unique_ptr<View>(int)> make_;
    int currentIndex_ = 0;
    int laidOutWidth_ = 0;
};

}  // namespace rovane
