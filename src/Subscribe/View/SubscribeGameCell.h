#pragma once

#include "Common/View/WebImageView.h"
#include "Room/Model/RVRoomConfig.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

/// A room in a two-column grid: the cover with the audience over it, the anchor and the title below.
class SubscribeGameCell : public View {
public:
    /// Two tiles fill a row with a gap of `kGap` between them.
    static constexpr double kGap = 3;
    static double tileHeight();

    SubscribeGameCell();

    void setRoom(const RVRoomItem& room);

protected:
    void layoutChildren() override;

private:
    WebImageView* cover_ = add<WebImageView>();
    View* shade_ = cover_->add<View>();
    ImageView* onlineIcon_ = cover_->add<ImageView>("home_online_icon");
    Label* online_ = cover_->add<Label>("", 11, Qt::white);
    WebImageView* avatar_ = add<WebImageView>();
    Label* title_ = add<Label>("", 14);
    Label* nickname_ = add<Label>("", 12, Colors::secondaryText);
    ImageView* gender_ = add<ImageView>();
};

}  // namespace rovane
