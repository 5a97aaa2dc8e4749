#pragma once

#include "Common/View/NavigationBar.h"
#include "Ui/Page.h"

namespace rovane {

/// The base of pages with a navigation bar. Content goes into `containerView`, or is placed below the bar.
/// A subclass that overrides `layoutChildren` calls this one first.
class RVBase2Controller : public Page {
    Q_OBJECT

public:
    explicit RVBase2Controller(const QColor& background = Colors::pageBackground);

    NavigationBar* navBarView() const { return navBarView_; }
    Label* titleLabel() const { return navBarView_->titleLabel(); }
    /// Everything below the bar.
    View* containerView() const { return containerView_; }

    void goBack() override;

signals:
    /// After the back button or Escape has closed the page.
    void popBlk();

protected:
    /// A title and a back button.
    void addBackTypeNavBar(const QString& title);
    /// The bar of a tab's first page: history, search and rankings at the right.
    void addHomeTypeNavBar(const QString& title);
    /// Makes a view fill `containerView` from now on.
    template <class T, class... Arguments>
    T* addContent(Arguments&&... arguments) {
        T* view = containerView_->add<T>(std::forward<Arguments>(arguments)...);
        contents_.emplace_back(view);
        setNeedsLayout();
        return view;
    }

    static void showPopLogin();
    void layoutChildren() override;

private:
    View* containerView_ = add<View>();
    NavigationBar* navBarView_ = add<NavigationBar>();
    std::vector<QPointer<View>> contents_;
};

}  // namespace rovane
