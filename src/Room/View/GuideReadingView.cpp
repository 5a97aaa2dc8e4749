#include "Room/View/GuideReadingView.h"

#include "Common/View/JYMaskView.h"
#include "Room/Model/RoomTips.h"
#include "Room/View/RoomStyles.h"
#include "Ui/ImageView.h"

namespace rovane {
namespace looks = RoomStyles::GuideReading;

bool GuideReadingView::isDue() {
    return RVSettings::shared().checkEnterTimesForKey(kRoomEntries) == 1;
}

GuideReadingView::GuideReadingView()
    : guideMask_(add<JYMaskView>()), channelView_(guideMask_->add<ImageView>("ic_tongyong_paihangbang")) {
    setAccessibleName("新手引导");
    channelView_->setContentMode(ContentMode::Fill);
    guideMask_->onTap([this] { dispose(); });
    guideMask_->onPan([this](const Drag& drag) {
        if (drag.phase == Drag::Phase::Began)
            dispose();
    });
}

void GuideReadingView::setRankTab(const QRectF& rankTab) {
    guideMask_->reset();
    guideMask_->addTransparentRoundedRect(rankTab, looks::windowRadius);
}

void GuideReadingView::layoutChildren() {
    place(guideMask_).fill();
    const double scale = width() / looks::designWidth;
    place(channelView_)
        .size(looks::pictureSize.width() * scale, looks::pictureSize.height() * scale)
        .centerX()
        .top(looks::pictureTop * scale);
}

}  // namespace rovane
