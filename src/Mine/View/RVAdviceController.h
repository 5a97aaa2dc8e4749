#pragma once

#include "Common/View/RVBaseViewController.h"
#include "Mine/View/AdviceMiddleView.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/ScrollView.h"

namespace rovane {

/// The appeal for feedback, the support group and the caption of the kinds.
class AdviceTopView : public View {
public:
    AdviceTopView();

protected:
    void layoutChildren() override;

private:
    ImageView* icon_;
    Label* contentLabel_;
    Label* bottomLabel_;
    Hairline* topLine_;
    Hairline* bottomLine_;
};

class RVAdviceView : public View {
public:
    RVAdviceView() : View(Colors::pageBackground) {}

    AdviceMiddleView* middleView() const { return middleView_; }

protected:
    void layoutChildren() override;

private:
    AdviceTopView* topView_ = add<AdviceTopView>();
    AdviceMiddleView* middleView_ = add<AdviceMiddleView>();
};

/// "意见反馈": the form, raised out of the keyboard's way while a field is edited, and "联系客服".
class RVAdviceController : public RVBaseViewController {
public:
    RVAdviceController();

    RVAdviceView* adviceView() const { return adviceView_; }
    ScrollView* scrollView() const { return scrollView_; }

protected:
    void viewWillAppear() override;
    void layoutChildren() override;

private:
    void upAnm(int field);
    void downAnm();
    void maskClicked();
    void commitEnded(bool accepted, const QString& message);
    void onlineServier();

    ScrollView* scrollView_ = addContent<ScrollView>();
    RVAdviceView* adviceView_ = scrollView_->content()->add<RVAdviceView>();
    View* kbMaskBtn_ = containerView()->add<View>();
};

}  // namespace rovane
