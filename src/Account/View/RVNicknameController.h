#pragma once

#include "Account/View/AccountForm.h"
#include "Common/View/WebImageView.h"

namespace rovane {

/// Saves a nickname through the profile endpoint; both nickname pages are this form.
class NicknameForm : public AccountFormPage {
public:
    NicknameForm(const QString& title, const QString& nickname);

protected:
    /// After "修改成功" and the stored user has the new name.
    virtual void nicknameSaved(const QString& nickname) = 0;
    FormField* field() const { return field_; }
    WebImageView* avatar_ = nullptr;

private:
    void save();

    FormField* field_;
};

/// The page after a first social sign-in: the platform's picture and a nickname to choose.
class RVNicknameController : public NicknameForm {
public:
    RVNicknameController();

    void setIconUrl(const QString& address);
    void setNickname(const QString& nickname) { field()->setText(nickname); }
    /// With this, the page dismisses its stack and then calls it; it is how the login gate hears that
    /// the set-up after its sign-in has finished.
    Action didOtherLoginSucceed;
    /// Without it, the page pops back to the first page of its stack and then runs this.
    Action logInPopSuccess;

    void goBack() override;

private:
    void nicknameSaved(const QString& nickname) override;
};

/// The rename page of the profile.
class RVUserNickNameController : public NicknameForm {
public:
    RVUserNickNameController();

    std::function<void(const QString&)> changeNameSuccess;

private:
    void nicknameSaved(const QString& nickname) override;
};

}  // namespace rovane
