#include "Partner/View/RVSgsView.h"

#include "Partner/Model/RVSgsHelper.h"
#include "Partner/View/PartnerStyles.h"
#include "Partner/View/RVSgsLinesView.h"
#include "Partner/View/RVSgsTaskView.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/ScrollView.h"

namespace rovane {
namespace {

namespace looks = PartnerStyles::Hunt;

constexpr Duration kSlide = 400ms;

Button* tabButton(View* strip, const QString& title) {
    auto* tab = strip->add<Button>(title, PartnerStyles::text.in(PartnerStyles::counter));
    tab->setFill(PartnerStyles::tabIdle);
    tab->setTitleColor(PartnerStyles::gold, Button::Selected);
    tab->setFill(PartnerStyles::tabSelected, Button::Selected);
    return tab;
}

}  // namespace

RVSgsContentView::RVSgsContentView() {
    frame_ = add<View>(PartnerStyles::tabFrame);
    frame_->setBorder(PartnerStyles::counter, 1);
    tasksTab_ = tabButton(this, "线索任务");
    exchangeTab_ = tabButton(this, "线索兑换");
    tasksTab_->setSelected(true);
    tasksTab_->onClick([this] { btnClicked(Tasks); });
    exchangeTab_->onClick([this] { btnClicked(Exchange); });
    taskView_ = add<RVSgsTaskView>();
    linesView_ = add<RVSgsLinesView>();
    linesView_->setVisible(false);
}

void RVSgsContentView::btnClicked(Tab tab) {
    tab_ = tab;
    tasksTab_->setSelected(tab == Tasks);
    exchangeTab_->setSelected(tab == Exchange);
    taskView_->setVisible(tab != Exchange);
    linesView_->setVisible(tab == Exchange);
    emit clickBlk(tab);
}

int RVSgsContentView::pageHeight() const {
    return tab_ == Exchange ? RVSgsLinesView::kHeight : kTaskPageHeight;
}

void RVSgsContentView::layoutChildren() {
    place(tasksTab_).left(0).top(0).size(width() / 2, kStripHeight);
    place(exchangeTab_).right(0).top(0).size(width() / 2, kStripHeight);
    place(frame_).fillWidth().top(kStripHeight).bottom(0);
    place(taskView_).fillWidth().top(kStripHeight).height(kTaskPageHeight);
    place(linesView_).fillWidth().top(kStripHeight).height(RVSgsLinesView::kHeight);
}

RVSgsView::RVSgsView() : View(PartnerStyles::ground) {
    header_ = add<View>();
    header_->setGradient(PartnerStyles::header, PartnerStyles::headerEnd);
    title_ = header_->add<Label>("凡娘寻宝", PartnerStyles::huntTitle.in(PartnerStyles::headerTitle));
    title_->setBold();
    close_ = header_->add<Button>("关闭", PartnerStyles::panelTitle.in(PartnerStyles::headerTitle));
    close_->onClick([this] { hideWithAnimation(); });
    sc_ = add<ScrollView>();
    View* content = sc_->content();
    monthLineLb_ = content->add<Label>("本月线索：xxxxxx", PartnerStyles::text.in(PartnerStyles::counter));
    totalLineLb_ = content->add<Label>("现有线索：xxxxxx", PartnerStyles::text.in(PartnerStyles::counter));
    sgsContentView_ = content->add<RVSgsContentView>();
    btmTips_ = content->add<Label>("*每天最多获得10条探宝线索，每月月初重置数量",
                                   PartnerStyles::smallText.in(PartnerStyles::huntWarning));
    btmTips_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(sgsContentView_, &RVSgsContentView::clickBlk, this, [this] { setNeedsLayout(); });
    setVisible(false);
}

void RVSgsView::showWithAnimation() {
    hiding_ = false;
    setVisible(true);
    raise();
    slideTo({0, -height()}, kSlide);
}

void RVSgsView::hideWithAnimation() {
    hiding_ = true;
    slideTo({0, 0}, kSlide, [this] {
        if (hiding_)
            setVisible(false);
    });
}

void RVSgsView::refreshData() {
    const std::optional<RVSgsOptModel>& state = RVSgsHelper::shared().optModel();
    const qint64 month = state ? state->monthNum : 0;
    const qint64 held = state ? state->curNum : 0;
    monthLineLb_->setText(QString("本月线索：%1").arg(month));
    totalLineLb_->setText(QString("现有线索：%1").arg(held));
}

void RVSgsView::layoutChildren() {
    place(header_).fillWidth().top(0).height(kHeaderHeight);
    place(title_).left(100).width(150).height(40).centerY();
    place(close_).right(0).fillHeight().width(60);
    place(sc_).fillWidth().below(header_).bottom(0);
    const int contentWidth = int(width() * looks::contentWidth);
    const int left = (width() - contentWidth) / 2;
    monthLineLb_->setFrame({left, 5, contentWidth, looks::counterHeight});
    totalLineLb_->setFrame({left, 5 + looks::counterHeight, contentWidth, looks::counterHeight});
    const int contentTop = totalLineLb_->frame().bottom() + 1 + 5;
    const int contentHeight = RVSgsContentView::kStripHeight + sgsContentView_->pageHeight() + 5;
    sgsContentView_->setFrame({left, contentTop, contentWidth, contentHeight});
    btmTips_->setFrame({left, contentTop + contentHeight, contentWidth, 30});
    sc_->content()->resize(width(), btmTips_->frame().bottom() + 1 + 10);
    sc_->setContentLength(sc_->content()->height());
}

}  // namespace rovane
