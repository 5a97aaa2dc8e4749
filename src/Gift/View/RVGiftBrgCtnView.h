#pragma once

#include "Chat/Model/RVNotiModel.h"
#include "Gift/Model/GiftCommands.h"
#include "Platform/Clock.h"
#include "Records/Json.h"
#include "Ui/Animation.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

#include <deque>

namespace rovane {

/// A banner that runs once across the video to tell of a super gift.
class RVGiftBarrage : public View {
public:
    static constexpr QSize kSize{375, 33};
    static constexpr Duration kCrossing = 10s;

    RVGiftBarrage();
    /// Shortens the names, and fills the banner.
    void setModel(RVNotiModel model);
    /// From where it stands to beyond the left edge, and then it goes.
    void run(int distance);

protected:
    void layoutChildren() override;

private:
    RVNotiModel model_;
    ImageView* bgImg_ = add<ImageView>("bg_gift", ContentMode::Fit);
    ImageView* leftImg_ = add<ImageView>("ic_liwu", ContentMode::Fit);
    Label* contentLb_ = add<Label>();
    // It crosses over the video, so it steps with the video's pictures and the screen is composed once a
    // picture rather than once more between them.
    Tween crossing_{FrameTicker::Cadence::WithPictures};
};

/// The strip that lets one gift banner start every 5 seconds, in the order their notices came.
class RVGiftBrgCtnView : public View {
public:
    static constexpr Duration kInterval = 5s;
    /// A storm of super gifts keeps no more notices than this waiting; the oldest make way.
    static constexpr size_t kMostWaiting = 30;

    RVGiftBrgCtnView();

    void addBarrage(const RVNotiModel& notice);
    /// The notice of a super gift ("pid" 6) from its command's data.
    static RVNotiModel noticeOfGift(const GiftGiven& gift);
    size_t waiting() const { return brgPool_.size(); }

private:
    void showCacheBrg();
    void dispatchBrg(const RVNotiModel& notice);

    std::deque<RVNotiModel> brgPool_;
    Timer timer_;
};

}  // namespace rovane
