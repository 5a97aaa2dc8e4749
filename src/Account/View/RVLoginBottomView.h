#pragma once

#include "Common/View/Palette.h"
#include "Records/RVUser.h"
#include "Ui/Button.h"
#include "Ui/Label.h"

namespace rovane {

/// "其他登录方式": the social platforms, with WeChat only when its app is installed.
class RVLoginBottomView : public View {
    Q_OBJECT

public:
    /// The sign-in page spreads its buttons over the row; the login gate's card puts its smaller ones in
    /// fixed places under the caption.
    enum class Host { SignInPage, Gate };

    explicit RVLoginBottomView(Host host);

signals:
    void loginType(LoginType type);

protected:
    void layoutChildren() override;

private:
    void addPlatform(const QString& picture, const QString& name, LoginType type);
    void spreadOverRow();
    void placeUnderCaption();

    Host host_;
    int buttonSide_;
    Label* caption_;
    Hairline* leftLine_ = add<Hairline>(Palette::lightLine);
    Hairline* rightLine_ = add<Hairline>(Palette::lightLine);
    std::vector<Button*> buttons_;
};

}  // namespace rovane
