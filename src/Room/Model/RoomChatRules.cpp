#include "Room/Model/RoomChatRules.h"

#include "Account/Model/AccountProfile.h"
#include "Account/Model/AccountRoutes.h"
#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"
#include "Chat/Model/RVChatMessage.h"
#include "Chat/Model/RVEmojiFile.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/DeviceTool.h"
#include "Common/Model/Formats.h"
#include "Common/Model/Prompter.h"
#include "Common/Model/Router.h"
#include "Gift/Model/FireworkCommands.h"
#include "Network/Barrage/BarrageTool.h"
#include "Platform/Clock.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/Model/RVPlayLiveModel.h"
#include "Records/RVColorBrgInfo.h"

namespace rovane {
namespace {

/// The lines that count towards the next colour.
constexpr qint64 kLinesPerColour = 10;
/// How long the screen takes to turn upright before the binding page comes.
constexpr Duration kTurnBeforeBinding{500};

}  // namespace

QString RoomChatRules::flyingText(const RVChatMessage& line) {
    QString text = line.dict["content"].toString();
    if (text.contains('[') && text.contains(']'))
        text = RVEmojiFile::shared().filterEmojiTextByText(text);
    return text.trimmed().isEmpty() ? QString() : text;
}

void RoomChatRules::countSignedInLines(RVColorBrgInfo& colours, const Json& loginAnswer, int siteTier) {
    const std::vector<Json> data = loginAnswer["data"].safeArray();
    if (!data.empty())
        colours.totalCnt += data.front()["msgcnt"].safeInteger();
    colours.checkLoginMsgCntLoginInfo(loginAnswer, siteTier);
}

void RoomChatRules::leaveRoom(RVColorBrgInfo& colours) {
    colours.totalCnt = colours.crrMsgAddCnt % kLinesPerColour;
    colours.crrMsgAddCnt = 0;
}

void RoomChatRules::reportLine(BarrageTool& chat, const RVPlayLiveModel& play) {
    const QString cdn = play.cdn();
    sendCdnCommand(chat, RVCdnTool::cdnIndexWithCdn(cdn), play.selectedQuality,
                   iptoint(RVCdnTool::cdnIPWithCdn(cdn)));
}

bool RoomChatRules::sendCdnCommand(BarrageTool& chat, int cdnIndex, int quality, qint64 swip) {
    QJsonObject command{{"cmdid", "cdn"}, {"swline", cdnIndex}, {"swrate", quality}};
    if (swip != 0)
        command["swip"] = swip;
    return chat.sendJson(command);
}

bool RoomChatRules::reportAddress(BarrageTool& chat, const QString& address) {
    if (CommonFunc::isEmptyString(address))
        return false;
    return chat.sendJson(chat::MessageType::StreamQuery,
                         {{"cmdid", "flashquery"}, {"ip", address}, {"playnum", DeviceTool::openUUID()}});
}

void RoomChatRules::answerConnection(BarrageTool& chat, QObject* listening) {
    QObject::connect(&chat, &BarrageTool::didLoginBarrageServer, listening,
                     [&chat](const QJsonObject& answer) {
                         reportAddress(chat, Json(answer)["data"].at(0)["ip"].safeString());
                     });
    QObject::connect(&chat, &BarrageTool::connectionFailed, listening,
                     [] { CommonFunc::showAlert("连接聊天服失败", {}); });
}

void RoomChatRules::onFireworkAnswer(BarrageTool& chat, Owner listening) {
    chat.on("usefire", std::move(listening), [](const QJsonObject& answer) { fireworkAnswered(answer); });
}

bool RoomChatRules::isSignedInOrAsked(const QString& reason) {
    if (RVSession::shared().isLogin())
        return true;
    Router::shared().open(pages::loginGate, reason);
    return false;
}

void RoomChatRules::offerBinding(const QString& why, Owner owner) {
    Prompter::shared().showAlert({}, why, {"取消", "前往绑定"}, [owner](int button) {
        if (button != 1 || !owner.isAlive())
            return;
        DeviceTool::toFullScreen(false);
        Clock::after(kTurnBeforeBinding, owner, [] { Router::shared().open(pages::bindPhone); });
    });
}

bool RoomChatRules::maySendLine(QObject& asker, UnboundPhone unbound) {
    RVSession& session = RVSession::shared();
    if (!isSignedInOrAsked(kGuestLineReason))
        return false;
    if (!session.user().isBindMobile()) {
        const QString why = "绑定手机以后可以发送弹幕消息";
        if (unbound == UnboundPhone::Tell)
            Prompter::shared().showAlert({}, why, {"确定"}, {});
        else
            offerBinding(why, &asker);
        return false;
    }
    if (BarrageTool::shared().connectState() != BarrageState::SignedIn) {
        CommonFunc::showAlert("还没有连接到弹幕服务器");
        return false;
    }
    return true;
}

void RoomChatRules::fireworkAnswered(const Json& answer) {
    UserTool::userRichUpdate();
    if (answer["code"].safeInt() != 0)
        return CommonFunc::showAlert("提示", answer["debug"].safeString());
    if (RVSession::shared().isLogin())
        AccountProfile::markFireworkLit();
}

void RoomChatRules::onNotice(BarrageTool& chat, Owner owner,
                             std::function<void(const RVNotiModel&)> handler) {
    const auto told = std::make_shared<std::function<void(const RVNotiModel&)>>(std::move(handler));
    chat.on("sysmsg", owner, [told](const QJsonObject& command) {
        if (const QString content = Json(command)["content"].safeString(); !content.isEmpty())
            (*told)({.notiType = RVNotiModel::Kind::Content, .content = content});
    });
    FireworkCommands{.litElsewhere = [told](const RVNotiModel& notice) { (*told)(notice); }}.subscribe(chat,
                                                                                                       owner);
}

}  // namespace rovane
