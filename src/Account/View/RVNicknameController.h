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
    Q_OBJECT

public:
    RVNicknameController();

    void setIconUrl(const QString& address);
    void setNickname(const QString& nickname) { field()->setText(nickname); }

    void goBack() override;

signals:
    /// The page has popped back to the first page of its stack, or dismissed a stack of its own.
    void logInPopSuccess();

private:
    void nicknameSaved(const QString& nickname) override;
};

/// The rename page of the profile.
class RVUserNickNameController : public NicknameForm {
    Q_OBJECT

public:
    RVUserNickNameController();

signals:
    void changeNameSuccess(const QString& nickname);

private:
    void nicknameSaved(const QString& nickname) override;
};

}  // namespace rovane
