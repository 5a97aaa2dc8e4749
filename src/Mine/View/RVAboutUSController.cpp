#include "Mine/View/RVAboutUSController.h"

#include "Account/Model/OtherLoginTool.h"
#include "Common/Model/DeviceTool.h"
#include "Common/View/SettingRow.h"
#include "Mine/View/MineStyles.h"
#include "Platform/SystemOpener.h"
#include "Ui/Alert.h"
#include "Ui/ImageView.h"

#include <QClipboard>
#include <QGuiApplication>

namespace rovane {
namespace {

constexpr auto kOfficialAccount = "洛凡直播平台";
constexpr auto kStorePage = "itms-apps://itunes.apple.com/app/id1107245178";

class AboutHeader : public View {
protected:
    void layoutChildren() override {
        place(logo_).size(76, 76).centerX().centerY(-14);
        place(name_).fillWidth().below(logo_, 10).height(22);
    }

private:
    ImageView* logo_ = add<ImageView>("about_us");
    Label* name_ = add<Label>("洛凡直播", MineStyles::appName, Qt::AlignCenter);
};

}  // namespace

RVAboutUSController::RVAboutUSController() {
    addBackTypeNavBar("关于我们");
    tableView_->setHeaderView(std::make_unique<AboutHeader>(), Metrics::screenShortSide * 160.0 / 320);
    const QString account = QString("官方微信号：%1").arg(kOfficialAccount);
    tableView_->setSections({SettingRow::section(
        {
            {.title = "版本", .detail = "V " + DeviceTool::appVersion()},
            {.title = "评价我们", .tapped = [] { SystemOpener::shared().open(kStorePage); }},
            // Without WeChat there is nowhere to paste the name: the row only says it.
            {.title = "关注我们",
             .detail = account,
             .tapped = OtherLoginTool::isWXAppInstalled() ? Action{[this] { followUs(); }} : Action{}},
        },
        44, 0)});
}

void RVAboutUSController::followUs() {
    if (!OtherLoginTool::isWXAppInstalled())
        return;
    QGuiApplication::clipboard()->setText(kOfficialAccount);
    Alert::show("公众号复制成功", "点击右上角+号，“添加朋友”，粘贴并搜索，即可关注",
                {{"取消"}, {"前往微信", [] { OtherLoginTool::openWXApp(); }}});
}

}  // namespace rovane
