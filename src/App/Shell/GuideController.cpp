#include "App/Shell/GuideController.h"

#include "App/Shell/ShellStyles.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {
namespace {

struct GuideText {
    const char* picture;
    const char* headline;
    const char* detail;
};

constexpr std::array kPages{
    GuideText{"guide_watch", "好游戏，好主播", "热门赛事和人气主播，随时随地高清畅看"},
    GuideText{"guide_chat", "弹幕走一波", "和千万观众一起，边看边聊"},
    GuideText{"guide_gift", "为喜欢的主播应援", "送礼物、放烟花，订阅后开播不错过"},
};

class GuidePage : public View {
public:
    explicit GuidePage(const GuideText& text)
        : picture_(add<ImageView>(text.picture)),
          headline_(add<Label>(text.headline, ShellStyles::guideHeadline)),
          detail_(add<Label>(text.detail, ShellStyles::guideDetail)) {
        headline_->setBold();
    }

protected:
    void layoutChildren() override {
        place(picture_).centerX().top(96);
        place(headline_).centerX().below(picture_, 28);
        place(detail_).centerX().below(headline_, 10);
    }

private:
    ImageView* picture_;
    Label* headline_;
    Label* detail_;
};

}  // namespace

GuideController::GuideController(Action finished) : finished_(std::move(finished)) {
    for (const GuideText& text : kPages)
        pager_->addPage<GuidePage>(text);
    dots_->setCount(pager_->pageCount());
    nextButton_->setStyle(Styles::primaryButton);
    nextButton_->setCornerRadius(23);

    skipButton_->onClick(finished_);
    nextButton_->onClick([this] {
        if (pager_->currentIndex() + 1 < pager_->pageCount())
            pager_->setCurrentIndex(pager_->currentIndex() + 1, true);
        else
            callIfSet(finished_);
    });
    connect(pager_, &Pager::currentChanged, this, &GuideController::showPage);
    showPage(0);
}

void GuideController::layoutChildren() {
    place(pager_).fill();
    place(skipButton_).size(60, 44).right(4).top(Metrics::statusBarHeight);
    place(nextButton_).size(200, 46).centerX().bottom(56);
    place(dots_).centerX().above(nextButton_, 28);
}

void GuideController::showPage(int index) {
    const bool isLast = index + 1 == pager_->pageCount();
    dots_->setCurrent(index);
    skipButton_->setVisible(!isLast);
    nextButton_->setTitle(isLast ? "立即体验" : "下一步");
}

}  // namespace rovane
