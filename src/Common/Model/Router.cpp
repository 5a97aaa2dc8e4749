#include "Common/Model/Router.h"

#include "Common/Model/CommonFunc.h"
#include "Common/Model/Links.h"
#include "Platform/SystemOpener.h"

#include <QLoggingCategory>

namespace rovane {

Q_LOGGING_CATEGORY(routerLog, "rovane.router")

void Router::addOpener(const char* name, std::any opener) {
    Q_ASSERT_X(!openers_.contains(name), name, "two pages have this name");
    openers_.insert(name, std::move(opener));
}

const std::any* Router::findAny(const char* name) const {
    const auto found = openers_.constFind(name);
    if (found != openers_.cend())
        return &*found;
    qCCritical(routerLog) << "no page is named" << name;
    return nullptr;
}

bool Router::jumpToURL(const QString& text, const QString& title) const {
    const std::optional<JumpCode> code = JumpCode::parse(text);
    if (!code)
        return false;
    // A code that names an announcement or a room without its id says so.
    const auto withArgument = [&](const char* missing, const auto& follow) {
        if (CommonFunc::isEmptyString(code->argument))
            CommonFunc::showAlert(missing);
        else
            follow();
    };
    switch (code->kind) {
    case JumpCode::Kind::NoAction:
        break;
    case JumpCode::Kind::Announcement:
        withArgument("无效的公告ID", [&] {
            open(pages::meTab);
            open(pages::announcement, code->argument);
        });
        break;
    case JumpCode::Kind::MeTab:
        open(pages::meTab);
        break;
    case JumpCode::Kind::WebPage:
        open(pages::webPage, {code->argument, title.isEmpty() ? "最新活动" : title});
        break;
    case JumpCode::Kind::Room:
        withArgument("无效的房间ID", [&] {
            open(pages::homeTab);
            open(pages::linkedRoom, {.roomId = code->argument, .title = "未知"});
        });
        break;
    case JumpCode::Kind::OtherApp:
        SystemOpener::shared().open(code->argument);
        break;
    }
    return true;
}

}  // namespace rovane
