#pragma once

#include "Common/View/RVBaseCell.h"
#include "Common/View/WebImageView.h"
#include "Mine/View/MineStyles.h"
#include "Records/RVUser.h"
#include "Ui/Button.h"
#include "Ui/Label.h"

namespace rovane {

/// The me tab's first row: who is signed in, with the balances and a way to recharge.
class MineLoginCell : public RVBaseCell {
    Q_OBJECT

public:
    enum class ClickType { Avatar = 0, Grade = 1, Recharge = 2, Name = 3 };

    MineLoginCell();

    void resetWithUser(const RVUser& user);
    void resetWithNoLogin();
    static StyledText getRichString(bool gold, qint64 count);

signals:
    void clicked(MineLoginCell::ClickType type);

protected:
    void layoutChildren() override;

private:
    WebImageView* avatarButton_ = add<WebImageView>();
    Button* gradeButton_ = add<Button>(Icon{"", "等级"});
    Button* nameButton_ = add<Button>("", MineStyles::userName);
    Button* rechargeButton_ = add<Button>("充值", MineStyles::menuTitle);
    Label* goldLabel_ = add<Label>("", MineStyles::balance);
    Label* coinLabel_ = add<Label>("", MineStyles::balance);
};

}  // namespace rovane
