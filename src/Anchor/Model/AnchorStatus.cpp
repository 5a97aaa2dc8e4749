#include "Anchor/Model/AnchorStatus.h"

#include "Account/Model/UserTool.h"
#include "Anchor/Model/MPRegisterModel.h"
#include "App/State/RVSession.h"

namespace rovane {

GoLiveStep goLiveStepOf(int applyStatus) {
    switch (applyStatus) {
    case 1:
    case 3:
        return GoLiveStep::SetUp;
    case -1:
    case 0:
    case 2:
        return GoLiveStep::Apply;
    default:
        return GoLiveStep::Nothing;
    }
}

std::optional<ApplyTexts> applyTextsOf(int applyStatus) {
    switch (applyStatus) {
    case -1:
        return ApplyTexts{"您还未申请成为洛凡主播", "申请主播"};
    case 0:
        return ApplyTexts{"您的资料正在审核中~", "修改资料"};
    case 2:
        return ApplyTexts{"申请未通过,请重新填写资料", "申请主播"};
    default:
        return std::nullopt;
    }
}

ApplyStep applyStepOf(const RVUser& user) {
    if (!user.isBindMobile())
        return ApplyStep::BindPhone;
    if (user.isAnchor && user.applyStauts != 2 && user.applyStauts != 0)
        return ApplyStep::SetUp;
    return ApplyStep::ApplicationForm;
}

void AnchorRecord::setApplyStatus(int status) {
    RVSession::shared().updateUser([status](RVUser& user) { user.setApplyStauts(status); });
}

void AnchorRecord::markNotApplied() {
    RVSession::shared().updateUserUnsaved([](RVUser& user) { user.setApplyStauts(-1); });
}

void AnchorRecord::copyFields(const Json& record) {
    RVSession::shared().updateUser([&record](RVUser& user) { copyAnchorFields(user, record); });
}

void refreshApplyStatus(Owner owner, std::function<void(int status)> answered) {
    UserTool::updateApplyStatus({
        .owner = owner,
        .success =
            [answered](const Json& reply) {
                const int status = reply["data"]["status"].safeInt();
                AnchorRecord::setApplyStatus(status);
                if (answered)
                    answered(status);
            },
        .error =
            [answered](const Json& reply) {
                if (reply["code"].safeInt() != kNotApplied)
                    return;
                AnchorRecord::markNotApplied();
                if (answered)
                    answered(-1);
            },
    });
}

void MeController::updateAnchorReviewStatus() {
    const RVSession& session = RVSession::shared();
    if (!session.isLogin() || !session.user().isAnchor || !session.user().isTryLive())
        return;
    refreshApplyStatus(&RVSession::shared(), {});
}

}  // namespace rovane
