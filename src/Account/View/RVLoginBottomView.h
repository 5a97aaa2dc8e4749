#pragma once

#include "Account/View/AccountStyles.h"
#include "Common/View/Palette.h"
#include "Records/RVUser.h"
#include "Ui/Button.h"
#include "Ui/Label.h"

namespace rovane {

/// "其他登录方式": the social platforms, with WeChat only when its app is installed.
class RVLoginBottomView : public View {
    Q_OBJECT

public:
    RVLoginBottomView(QString qqPicture, QString weiboPicture, QString weChatPicture, int buttonSize);

signals:
    void loginType(LoginType type);

protected:
    void layoutChildren() override;

private:
    Button* addPlatform(const QString& picture, const QString& name, LoginType type);

    Label* caption_ = add<Label>("其他登录方式", AccountStyles::caption, Qt::AlignCenter);
    View* leftLine_ = add<View>(Palette::lightLine);
    View* rightLine_ = add<View>(Palette::lightLine);
    std::vector<Button*> buttons_;
    int buttonSize_;
};

}  // namespace rovane
