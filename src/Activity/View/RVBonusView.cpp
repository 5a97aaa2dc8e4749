#include "Activity/View/RVBonusView.h"

#include "Account/Model/UserTool.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/Messages.h"

namespace rovane {

RVBonusView::RVBonusView() {
    setAccessibleName("红包");
}

void RVBonusView::layoutChildren() {
    place(timeCutLabel_).fillWidth().height(18).bottom(8);
}

bool RVBonusView::apply() {
    switch (model_->type) {
    case RVGoldEggModel::Broken:
    case RVGoldEggModel::None:
        clearData();
        return false;
    case RVGoldEggModel::Ready:
        begineRob();
        return false;
    case RVGoldEggModel::CountingDown:
        showBonus();
        return true;
    default:
        return false;
    }
}

void RVBonusView::showBonus() {
    timeCutLabel_->setText("00:00");
    setPicture("envelop");
    setAccessibleName("红包");
    show();
}

void RVBonusView::begineRob() {
    timeCutLabel_->setText({});
    setPicture("envelop_available");
    setAccessibleName("抢红包");
}

void RVBonusView::updateTime(const QString& text) {
    timeCutLabel_->setText(text);
}

void RVBonusView::clearData() {
    hide();
}

void RVBonusView::take(const CaptchaResult& captcha) {
    // Taken or refused, the envelope goes; only a lost connection leaves it for another try.
    UserTool::robBonusWithRoomId(
        roomId(), captcha,
        {
            .owner = &grab_,
            .success =
                [this](const Json& reply) {
                    CommonFunc::showMessage(
                        QString("恭喜您获得%1金币").arg(reply["data"]["amount"].safeInteger()), owningPage());
                    emit finished(this);
                },
            .error =
                [this](const Json& reply) {
                    CommonFunc::showMessage(reply["message"].safeString(), owningPage());
                    emit finished(this);
                },
            .failure = [] { CommonFunc::showAlert("网络错误"); },
        });
}

}  // namespace rovane
