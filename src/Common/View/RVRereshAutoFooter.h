#pragma once

#include "Ui/Label.h"
#include "Ui/ListView.h"
#include "Ui/Spinner.h"

namespace rovane {

/// Asks for more rows when the end of a list is scrolled into sight. It shows only while there are rows.
class RVRereshAutoFooter : public View {
public:
    enum class State { Idle, Refreshing, NoMoreData };

    static RVRereshAutoFooter* addTo(ListView* list, Action loadMore);

    RVRereshAutoFooter(ListView* list, Action loadMore);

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
    State state_ = State::Idle;
    /// One load for each drag or turn of the wheel, so that a failing server is not asked at every frame.
    bool armed_ = true;
    Spinner* spinner_ = add<Spinner>();
    Label* text_ = add<Label>("没有更多了", 12, Colors::placeholder);
};

}  // namespace rovane
