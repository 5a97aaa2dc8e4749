#include "Activity/Model/RewardTrust.h"

#include "Account/Model/AccountRoutes.h"
#include "App/State/RVSession.h"
#include "Common/Model/Prompter.h"

namespace rovane {
namespace {

/// What an account that is not trusted is asked to do first, and the page that does it.
struct TrustStep {
    QString message;
    QString button;
    Route<> page;
};

TrustStep trustStepFor(const RVUser& user) {
    if (!user.bindMobile.isEmpty())
        return {"请验证您的绑定手机", "去验证", pages::verifyPhone};
    // The binding page suits itself to how the user signed in.
    if (user.loginType != LoginType::Account)
        return {"请先完善账户信息", "去完善", pages::bindPhone};
    return {"请先绑定手机", "去绑定", pages::bindPhone};
}

}  // namespace

bool viewerMayTakeRewards() {
    RVSession& session = RVSession::shared();
    if (!session.isLogin()) {
        Router::shared().open(pages::loginGate, "你还没有登录");
        return false;
    }
    const RVUser& user = session.user();
    if (user.istrust)
        return true;
    const TrustStep step = trustStepFor(user);
    Prompter::shared().showAlert("提示", step.message, {"取消", step.button}, [page = step.page](int index) {
        if (index == 1)
            Router::shared().open(page);
    });
    return false;
}

}  // namespace rovane
