#pragma once

#include "Common/View/RVBaseTableView.h"
#include "Common/View/RVBaseViewController.h"
#include "Common/View/WebImageView.h"
#include "User/View/UserStyles.h"

namespace rovane {

/// The signed-in user's profile: avatar, nickname, gender, the account pages, and the one way to sign out.
class UserController : public RVBaseViewController {
public:
    UserController();

    /// Signs out here and on the platforms, and leaves.
    void signOut();

protected:
    void viewWillAppear() override { reloadRows(); }
    void layoutChildren() override;

private:
    void reloadRows();
    void chooseAvatar();
    void uploadAvatar(const QImage& picture);
    void chooseGender();
    void openAccountPage();

    RVBaseTableView* list_ = addContent<RVBaseTableView>();
    Button* signOutButton_ = add<Button>("退出登录", UserStyles::signOut);
};

}  // namespace rovane
