#pragma once

#include "Ui/Page.h"

namespace rovane {

/// Pages that slide in over each other, and out again by a swipe from the left.
class PageStack : public Page {
    Q_OBJECT

public:
    explicit PageStack(std::unique_ptr<Page> root);

    int depth() const { return countOf(pages_); }
    Page* pageAt(int index) const { return pages_[index]; }
    Page* activeChild() const override { return pages_.back(); }
    /// The position of the page that is, or holds, the widget; -1 when there is none.
    int indexOf(const QWidget* widget) const;

    void pushPage(std::unique_ptr<Page> page, bool animated = true);
    /// Closes pages until `depth` are left.
    void popToDepth(int depth, bool animated = true);
    void popToRoot(bool animated = true) { popToDepth(1, animated); }

    /// Puts a bar under the root page, to slide and hide with it.
    void setRootFooter(View* footer, int height);

protected:
    void layoutChildren() override;

private:
    /// The root page with its footer, or any other page.
    View* sheetOf(Page* page) const { return page == pages_.front() ? rootSheet_ : page; }
    /// `cover` runs from 0, with the upper page out of sight, to 1.
    void slide(View* lower, View* upper, double cover);
    void animate(View* lower, View* upper, double target, bool animated, Action finished);
    bool wantsSwipe(const Drag& drag) const;
    void followSwipe(const Drag& drag);

    View* rootSheet_ = add<View>();
    QPointer<View> footer_;
    int footerHeight_ = 0;
    std::vector<Page*> pages_;
    double cover_ = 1;
    Tween transition_;
};

}  // namespace rovane
