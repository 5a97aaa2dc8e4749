#include "Activity/View/RVGuardChooseView.h"

#include "Activity/Model/RVUserGuardTool.h"
#include "Activity/View/ActivityStyles.h"
#include "Activity/View/RVGuardPayView.h"
#include "Common/View/Palette.h"
#include "Ui/SegmentBar.h"

namespace rovane {
namespace {}  // namespace

RVGuardChooseView::RVGuardChooseView()
    : RVBase2Controller(Colors::surface),
      contentView_(containerView()->add<Pager>()),
      segmentView_(containerView()->add<SegmentBar>()) {
    for (int level = RVUserGuardTool::kLowestLevel; level <= RVUserGuardTool::kHighestLevel; ++level)
        titles_.push_back(RVUserGuardTool::guardName(level));
    segmentView_->setBarStyle({.title = ActivityStyles::guardLevelTab,
                               .selectedColor = Palette::brightBlue,
                               .sharesWidth = true,
                               .titlePadding = 0});
    segmentView_->setBackground(Colors::surface);
    segmentView_->setTitles(titles_);
    segmentView_->attachTo(contentView_);
}

void RVGuardChooseView::viewDidLoad() {
    addBackTypeNavBar("成为守护");
    contentView_->setPages(
        countOf(titles_),
        [this](int index) -> std::unique_ptr<View> {
            auto page = std::make_unique<RVGuardPayView>(titles_[index], guardModel_);
            page->setBuySucceed([chooser = QPointer(this)] {
                if (!chooser)
                    return;
                callIfSet(chooser->buySucceed_);
                chooser->backBtnClick();
            });
            return page;
        },
        firstIndex());
}

void RVGuardChooseView::viewWillAppear() {
    setStatusBarStyle(StatusBarStyle::Dark);
}

int RVGuardChooseView::firstIndex() const {
    const int level = guardModel_ ? guardModel_->level : 0;
    // A level past the table opens on the highest page, not on one that does not exist.
    return std::clamp(level, RVUserGuardTool::kLowestLevel, RVUserGuardTool::kHighestLevel) - 1;
}

void RVGuardChooseView::layoutChildren() {
    RVBase2Controller::layoutChildren();
    place(segmentView_).fillWidth().top().height(Metrics::barHeight);
    place(contentView_).fillWidth().below(segmentView_).bottom();
}

}  // namespace rovane
