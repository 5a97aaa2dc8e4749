#include "Room/Model/RoomChatRules.h"

#include "Account/Model/AccountRoutes.h"
#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"
#include "Chat/Model/RVChatMessage.h"
#include "Chat/Model/RVEmojiFile.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Formats.h"
#include "Common/Model/Prompter.h"
#include "Common/Model/Router.h"
#include "Gift/Model/RVFireTool.h"
#include "Network/Barrage/BarrageTool.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/Model/RVPlayLiveModel.h"
#include "Records/RVColorBrgInfo.h"

namespace rovane {
namespace {

/// The lines that count towards the next colour.
constexpr qint64 kLinesPerColour = 10;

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
    chat.sendCdnCommand(RVCdnTool::cdnIndexWithCdn(cdn), play.selectedQuality,
                        iptoint(RVCdnTool::cdnIPWithCdn(cdn)));
}

bool RoomChatRules::isSignedInOrAsked(const QString& reason) {
    if (RVSession::shared().isLogin())
        return true;
    Router::shared().open(pages::loginGate, reason);
    return false;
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
            CommonFunc::showConfirm({}, why, &asker, [] { Router::shared().open(pages::bindPhone); });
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
    RVSession& session = RVSession::shared();
    if (session.isLogin())
        session.updateUser([](RVUser& user) { user.slevel.opp = 2; });
}

bool RoomChatRules::isThisRoomsFirework(const BarrageTool& chat, const Json& broadcast) {
    return !broadcast["roomid"].isNull() &&
           broadcast["roomid"].safeInteger() == integerValue(chat.identity().userRoomId);
}

void RoomChatRules::onNotice(BarrageTool& chat, Owner owner,
                             std::function<void(const RVNotiModel&)> handler) {
    const auto told = std::make_shared<std::function<void(const RVNotiModel&)>>(std::move(handler));
    chat.on("sysmsg", owner, [told](const QJsonObject& command) {
        if (const QString content = Json(command)["content"].safeString(); !content.isEmpty())
            (*told)({.notiType = RVNotiModel::Kind::Content, .content = content});
    });
    for (const char* cmdid : {"firebro", "wwfirebro"}) {
        chat.on(cmdid, owner, [&chat, told](const QJsonObject& command) {
            if (!isThisRoomsFirework(chat, command))
                (*told)(RVFireTool::fireworkNotice(command));
        });
    }
}

}  // namespace rovane
