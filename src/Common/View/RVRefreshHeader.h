#pragma once

#include "Common/View/Styles.h"
#include "Ui/Label.h"
#include "Ui/ScrollView.h"
#include "Ui/Spinner.h"

namespace rovane {

class ImageView;

/// Pull to refresh. It lives in the list that it is made for.
class RVRefreshHeader : public View {
public:
    static RVRefreshHeader* addTo(ScrollView* list, Action refresh);

    RVRefreshHeader(ScrollView* list, Action refresh);

    /// Does nothing while a refresh runs.
    void beginRefreshing();
    void endRefreshing();
    bool isRefreshing() const { return refreshing_; }
    void setSpinnerColor(const QColor& color) { spinner_->setColor(color); }

protected:
    void layoutChildren() override;

private:
    double pulledDistance() const;
    void follow();

    ScrollView* list_;
    Action refresh_;
    bool refreshing_ = false;
    ImageView* arrow_;
    Spinner* spinner_ = add<Spinner>();
    Label* text_ = add<Label>("", Styles::refreshHeader);
};

}  // namespace rovane
