#include "Common/Model/Router.h"

#include "Common/Model/CommonFunc.h"
#include "Common/Model/Links.h"
#include "Platform/SystemOpener.h"

namespace rovane {

void Router::addOpener(const char* name, std::any opener) {
    Q_ASSERT_X(!openers_.contains(name), name, "two pages have this name");
    openers_.insert(name, std::move(opener));
}

const std::any* Router::findAny(const char* name) const {
    const auto found = openers_.constFind(name);
    if (found != openers_.cend())
        return &*found;
    CommonFunc::showTip("暂未开放");
    return nullptr;
}

bool Router::jumpToURL(const QString& text, const QString& title) const {
    const std::optional<JumpCode> code = JumpCode::parse(text);
    if (!code)
        return false;
    const bool lacksArgument = CommonFunc::isEmptyString(code->argument);
    switch (code->kind) {
    case JumpCode::Kind::NoAction:
        break;
    case JumpCode::Kind::Announcement:
        if (lacksArgument) {
            CommonFunc::showAlert("无效的公告ID");
        } else {
            open(pages::meTab);
            open(pages::announcement, code->argument);
        }
        break;
    case JumpCode::Kind::MeTab:
        open(pages::meTab);
        break;
    case JumpCode::Kind::WebPage:
        open(pages::webPage, {code->argument, title.isEmpty() ? "最新活动" : title});
        break;
    case JumpCode::Kind::Room:
        if (lacksArgument) {
            CommonFunc::showAlert("无效的房间ID");
        } else {
            open(pages::homeTab);
            open(pages::linkedRoom, {.roomId = code->argument, .title = "未知"});
        }
        break;
    case JumpCode::Kind::OtherApp:
        SystemOpener::shared().open(code->argument);
        break;
    }
    return true;
}

}  // namespace rovane
