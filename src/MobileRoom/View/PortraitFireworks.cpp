#include "MobileRoom/View/PortraitFireworks.h"

#include "Gift/Model/RVFireTool.h"
#include "Gift/View/FireworkExplosion.h"
#include "Gift/View/FireworkViews.h"
#include "MobileRoom/View/PortraitChat.h"
#include "Ui/Popup.h"

namespace rovane {

PortraitFireworks::PortraitFireworks(PortraitChat& chat, MPFireworkTip& tip, MPFireworkContainer& container)
    : tip_(tip), container_(container) {
    connect(&chat, &PortraitChat::fireworkLit, &tip, &MPFireworkTip::addFirework);
    connect(&chat, &PortraitChat::fireworkExploded, this, &PortraitFireworks::explode);
    connect(&chat, &PortraitChat::fireworkRewarded, this, [this](const RVFireWorkResult& reward) {
        rewardCard_.open([&reward] {
            return RVFireworkRewardView::show(reward.user, RVFireTool::getFireworkName(reward.bp),
                                              reward.amount(), reward.currency());
        });
    });
}

void PortraitFireworks::cleanData() {
    tip_.cleanData();
    container_.cleanData();
}

// Only a firework that the room saw lit explodes in it.
void PortraitFireworks::explode(const QString& uid) {
    const std::optional<RVFireWorkModel> firework = tip_.getFireworkModelByUid(uid);
    if (!firework)
        return;
    container_.addFirework(*firework);
    tip_.removeFireworkByUid(firework->uid);
}

}  // namespace rovane
