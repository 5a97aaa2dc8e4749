#include "Gift/View/RVBarrageFireworks.h"

#include "Common/Model/DeviceTool.h"
#include "Gift/View/GiftStyles.h"
#include "Ui/Popup.h"

namespace rovane {
namespace {

namespace looks = GiftStyles::BarrageFireworks;

/// Rewards that wait for an explosion which never comes are kept up to this many.
constexpr size_t kMostAwards = 50;

}  // namespace

RVBarrageFireworks::RVBarrageFireworks(View* chatList, Exploder landScreenExploder)
    : chatList_(chatList),
      landScreenExploder_(std::move(landScreenExploder)),
      clock_(chatList->add<FireworkCountDown>()) {
    clock_->hide();
    layoutClock();
}

void RVBarrageFireworks::layoutClock() {
    clock_->setFrame(
        {QPoint(chatList_->width() - looks::clockFromRight, chatList_->height() - looks::clockFromBottom),
         looks::clockSize});
    clock_->raise();
}

void RVBarrageFireworks::setWaitFireworkView(RVWaitFireworkView* strip) {
    strip_ = strip;
    strip->setFireworkClock(clock_);
}

void RVBarrageFireworks::addFireworks(const RVFireWorkModel& firework) {
    if (!strip_)
        return;
    layoutClock();
    strip_->addFirework(firework);
}

void RVBarrageFireworks::explodeFirework(const QString& uid) {
    if (!strip_)
        return;
    if (const auto firework = strip_->getFireworkModelByUid(uid))
        didFireworkExploded(*firework);
}

void RVBarrageFireworks::didFireworkExploded(const RVFireWorkModel& firework) {
    if (DeviceTool::isPortrait() || !landScreenExploder_) {
        auto* explosion = chatList_->add<RVFireworkView>();
        explosion->setFrame({0, 0, chatList_->width(), chatList_->height() - looks::inputBarHeight});
        QObject::connect(explosion, &RVFireworkView::finished, chatList_,
                         [this](const RVFireWorkModel& done) { didFireworkFinishExplode(done); });
        explosion->startFirework(firework);
        explosion->show();
    } else {
        landScreenExploder_(firework);
    }
    strip_->removeFireworkByUid(firework.uid);
}

void RVBarrageFireworks::getFireworkAward(const RVFireWorkResult& reward) {
    if (awardList_.size() == kMostAwards)
        awardList_.erase(awardList_.begin());
    awardList_.push_back(reward);
}

void RVBarrageFireworks::didFireworkFinishExplode(const RVFireWorkModel& firework) {
    const auto award =
        std::find_if(awardList_.begin(), awardList_.end(),
                     [&firework](const RVFireWorkResult& result) { return result.uid == firework.uid; });
    if (award == awardList_.end())
        return;
    if (!reward_)
        reward_ = RVFireworkRewardView::show(award->user, RVFireTool::getFireworkName(firework.bp),
                                             award->amount(), award->currency());
    awardList_.erase(award);
}

void RVBarrageFireworks::stopFireWorkTimer() {
    if (strip_)
        strip_->stopTimer();
}

}  // namespace rovane
