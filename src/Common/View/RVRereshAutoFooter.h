#pragma once

#include "Common/View/Styles.h"
#include "Ui/Label.h"
#include "Ui/ListView.h"
#include "Ui/Spinner.h"

namespace rovane {

/// How a list's load-more footer behaves.
struct AutoFooterStyle {
    /// The share of its height that must be in sight before it loads.
    double shareInSight = 0.2;
    /// Whether it goes once there is no more to load, instead of saying so.
    bool hidesAtEnd = false;
};

/// Asks for more rows when the end of a list is scrolled into sight. It shows only while there are rows.
class RVRereshAutoFooter : public View {
public:
    enum class State { Idle, Refreshing, NoMoreData };

    using Style = AutoFooterStyle;

    static RVRereshAutoFooter* addTo(ListView* list, Action loadMore, Style style = {});

    RVRereshAutoFooter(ListView* list, Action loadMore, Style style);

    State state() const { return state_; }
    void endRefreshing() { setState(State::Idle); }
    void endRefreshingWithNoMoreData() { setState(State::NoMoreData); }
    void resetNoMoreData() { setState(State::Idle); }

protected:
    void layoutChildren() override;

private:
    void setState(State state);
    void follow();
    void loadIfInSight();

    ListView* list_;
    Action loadMore_;
    Style style_;
    State state_ = State::Idle;
    /// One load for each drag or turn of the wheel, so that a server that brings nothing, or fails, is not
    /// asked again at every frame.
    bool armed_ = true;
    Spinner* spinner_ = add<Spinner>();
    Label* text_ = add<Label>("没有更多了", Styles::listFooter);
};

}  // namespace rovane
