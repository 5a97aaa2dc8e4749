#include "Activity/View/RVGuardSuccesPopView.h"

#include "Activity/View/ActivityStyles.h"
#include "Common/Model/Formats.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/Popup.h"

namespace rovane {
namespace {

namespace looks = ActivityStyles::GuardSuccess;

QString titleOf(int payType) {
    switch (payType) {
    case GuardPayInfoModel::Open:
        return "开通成功";
    case GuardPayInfoModel::Renew:
        return "续费成功";
    case GuardPayInfoModel::Upgrade:
        return "升级成功";
    default:
        return {};
    }
}

}  // namespace

RVGuardSuccesPopView::RVGuardSuccesPopView(const RVUserGuardModel& guardModel,
                                           const GuardPayInfoModel& payInfoModel)
    : View(Colors::surface),
      titleLabel_(add<Label>(titleOf(payInfoModel.payType), ActivityStyles::guardPaidTitle, Qt::AlignCenter)),
      guardObjectLabel_(add<Label>("", ActivityStyles::detail, Qt::AlignCenter)),
      guardImageView_(add<ImageView>(RVUserGuardTool::guardPicName(guardModel.level))),
      guardNameLabel_(add<Label>(payInfoModel.payDesName, ActivityStyles::guardTitle, Qt::AlignCenter)),
      endTimeLabel_(
          add<Label>(QString("有效期至 %1").arg(formartDateInput(guardModel.endtime, dateFormatString)),
                     ActivityStyles::detail, Qt::AlignCenter)),
      line_(add<Hairline>()),
      surnBtn_(add<Button>("确  定", ActivityStyles::accentTitle)) {
    setCornerRadius(7);
    titleLabel_->setBold();
    guardNameLabel_->setBold();
    guardObjectLabel_->setStyledText({{.text = "守护：", .color = Colors::secondaryText},
                                      {.text = guardModel.anchorname, .color = Colors::accent}});
    surnBtn_->setTitleColor(Colors::accentPressed, Button::Pressed);
    surnBtn_->onClick([this] { surnBtnClicked(); });
}

RVGuardSuccesPopView* RVGuardSuccesPopView::present(const RVUserGuardModel& guardModel,
                                                    const GuardPayInfoModel& payInfoModel,
                                                    Action surnBtnClick) {
    auto card = std::make_unique<RVGuardSuccesPopView>(guardModel, payInfoModel);
    RVGuardSuccesPopView* shown = card.get();
    shown->setSurnBtnClick(std::move(surnBtnClick));
    // Only its button closes it: the purchase is confirmed, and the list waits to be reloaded.
    Popup::show(std::move(card), {.size = looks::cardSize, .cancellable = false});
    return shown;
}

QSize RVGuardSuccesPopView::sizeHint() const {
    return looks::cardSize;
}

void RVGuardSuccesPopView::surnBtnClicked() {
    const QPointer<RVGuardSuccesPopView> self(this);
    callIfSet(surnBtnClick_);
    if (!self)
        return;
    if (auto* popup = nearest<Popup>(this))
        popup->dismiss();
}

void RVGuardSuccesPopView::layoutChildren() {
    const auto heightOf = [](const Label* label) { return label->sizeHint().height(); };
    place(titleLabel_).fillWidth().top(25).height(heightOf(titleLabel_));
    place(guardObjectLabel_).fillWidth().below(titleLabel_, 10).height(heightOf(guardObjectLabel_));
    place(guardImageView_)
        .size(looks::pictureSize.width(), looks::pictureSize.height())
        .centerX()
        .below(guardObjectLabel_, 25);
    place(guardNameLabel_).fillWidth().below(guardImageView_, 10).height(heightOf(guardNameLabel_));
    place(endTimeLabel_).fillWidth().below(guardNameLabel_, 10).height(heightOf(endTimeLabel_));
    place(line_).fillWidth().bottom(looks::confirmHeight).height(1);
    place(surnBtn_).fillWidth().bottom().height(looks::confirmHeight);
}

}  // namespace rovane
