#pragma once

#include "Ui/Button.h"
#include "Ui/Pager.h"

namespace rovane {

/// The titles of a pager's pages, with a line under the current one.
class SegmentBar : public ScrollView {
    Q_OBJECT

public:
    struct Style {
        TextStyle title = Styles::segmentBarTitle;
        QColor selectedColor = Colors::accent;
        /// Whether the titles share the width; otherwise each takes what it needs and the bar scrolls.
        bool sharesWidth = true;
        int titlePadding = 12;
        /// The line under the current title is a square bar as wide as the title's share, at the bar's
        /// foot; otherwise a short rounded line under the title.
        bool indicatorSpansTitle = false;
    };

    SegmentBar();

    void setBarStyle(const Style& style);
    void setTitles(const QStringList& titles);
    /// Makes the bar and the pager follow each other.
    void attachTo(Pager* pager);
    /// Makes the bar follow the pager only: a page that a tap may not reach yet turns it itself.
    void follow(Pager* pager);

    int selectedIndex() const { return qRound(position_); }
    /// An index, or a place between two while the pages are swiped.
    void setPosition(double position);

signals:
    void tapped(int index);

protected:
    void layoutChildren() override;

private:
    void placeIndicator();

    Style style_;
    QStringList titles_;
    std::vector<Button*> buttons_;
    View* indicator_ = content()->add<View>();
    double position_ = 0;
};

}  // namespace rovane
