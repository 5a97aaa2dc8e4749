#include "Account/View/AccountPages.h"

#include "Account/Model/AccountRoutes.h"
#include "Account/View/BindingPhonePages.h"
#include "Account/View/LoginPopController.h"
#include "Account/View/RVLoginViewController.h"
#include "Account/View/RVNicknameController.h"
#include "App/State/RVSession.h"
#include "Common/View/PageOpening.h"

namespace rovane {

void addAccountPages(Router& router) {
    router.add(pages::signIn, [] { presentPage(std::make_unique<RVLoginViewController>()); });
    router.add(pages::loginGate, [](const QString& title) { LoginPopController::present(title); });
    router.add(pages::bindPhone, [] {
        if (RVSession::shared().isLogin())
            presentPage(bindingPageForUser());
        else
            Router::shared().open(pages::signIn);
    });
    router.add(pages::anchorBindPhone, [](const Action& nextStep) {
        if (RVSession::shared().isLogin())
            presentPage(std::make_unique<MPBindPhoneController>(nextStep));
        else
            Router::shared().open(pages::signIn);
    });
    router.add(pages::verifyPhone, [] { presentPage(std::make_unique<RVVerifyBindingViewController>()); });
    router.add(pages::nickname, [](const Renamed& renamed) {
        auto page = std::make_unique<RVUserNickNameController>();
        if (renamed)
            QObject::connect(page.get(), &RVUserNickNameController::changeNameSuccess, page.get(), renamed);
        pushPage(std::move(page));
    });
}

}  // namespace rovane
