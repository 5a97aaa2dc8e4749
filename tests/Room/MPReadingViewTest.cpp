#include "Room/View/Portrait/MPReadingView.h"
#include "Support/AppTest.h"
#include "Support/StagePage.h"

namespace rovane {
namespace {

/// The guides over a stage, as the portrait room lays them over its page.
class MPReadingViewTest : public AppTest {
protected:
    MPReadingViewTest() { launch(); }

    QPointer<MPReadingView> layGuide() {
        page = open<StagePage>();
        page->showRoomBackdrop();
        QPointer<MPReadingView> guide = page->put<MPReadingView>({});
        settle();
        return guide;
    }

    StagePage* page = nullptr;
};

TEST_F(MPReadingViewTest, TheGuardGuideThenTheAudioGuideThenNothingAndNeverAgain) {
    ASSERT_TRUE(MPReadingView::shouldShowReading());
    QPointer<MPReadingView> guide = layGuide();
    EXPECT_FALSE(MPReadingView::shouldShowReading()) << "remembered before the guide is read";
    EXPECT_EQ(guide->picture(), "mp_shouhu_guide");
    tapAt({200, 400});
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->picture(), "mp_audio_guide");
    tapAt({200, 400});
    EXPECT_FALSE(guide) << "gone for good";

    restart();
    EXPECT_FALSE(MPReadingView::shouldShowReading());
}

TEST_F(MPReadingViewTest, ADragMovesOnWhenTheFingerLifts) {
    QPointer<MPReadingView> guide = layGuide();
    pressAt({100, 300});
    for (int step = 1; step <= 5; ++step)
        moveTo({100 + step * 20, 300});
    EXPECT_EQ(guide->tapCount(), 0);
    release();
    EXPECT_EQ(guide->tapCount(), 1);
}

}  // namespace
}  // namespace rovane
