#include "Anchor/View/AnchorChat.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"
#include "Chat/Model/ChatLines.h"
#include "Chat/View/ChatListView.h"
#include "Common/Model/CommonFunc.h"
#include "Gift/Model/GiftCommands.h"
#include "Network/Barrage/BarrageTool.h"

namespace rovane {
namespace {

/// The chat server's code for an account that signed in elsewhere.
const QString kSignedInElsewhere = "59";

}  // namespace

AnchorChat::AnchorChat(ChatListView& list, QString roomId) : list_(list), roomId_(std::move(roomId)) {}

AnchorChat::~AnchorChat() {
    stopListening();
}

void AnchorChat::subscribe(QObject* listening) {
    BarrageTool& chat = BarrageTool::shared();
    connect(&chat, &BarrageTool::didLoginBarrageServer, listening,
            [this](const QJsonObject& answer) { list_.addMessage(answer, ChatLineKind::SignIn); });
    ChatLines::on(chat, listening, [this](const RVChatMessage& line) {
        if (line.isNotice())
            Prompter::shared().showAlert("管理员发来通知", line.dict["content"].toString(), {"确定"}, {});
        list_.addMessage(line.dict, ChatLineKind::Chat);
    });
    GiftCommands::on(chat, listening, [this](const QJsonObject& command) {
        // Every room hears of some gifts; only this room's belong in its list.
        if (Json(command)["data"]["roomid"].safeString() != roomId_)
            return;
        list_.addMessage(command, ChatLineKind::Gift);
        emit giftGiven(command);
    });
    for (const char* cmdid : {"notefanslevel", "notevlevel"}) {
        chat.on(cmdid, listening, [this](const QJsonObject& command) {
            if (command.contains("data"))
                list_.addMessage(command, ChatLineKind::Welcome);
        });
    }
    chat.on("blockusernotify", listening, [this](const QJsonObject& command) {
        if (Json(command)["blockuid"].safeString() != RVSession::shared().user().uid)
            list_.addMessage(command, ChatLineKind::BlockNotice);
    });
    chat.on("notetips", listening,
            [](const QJsonObject& command) { CommonFunc::showTip(Json(command)["tips"].safeString()); });
    chat.on("like", listening, [this](const QJsonObject& command) { emit liked(command); });
    for (const char* cmdid : {"newava", "noteava"})
        chat.on(cmdid, listening, [this](const QJsonObject& command) { emit vistorCame(command); });
    connect(&chat, &BarrageTool::didRecivedCntChange, listening,
            [this](qint64 viewers) { emit viewersCounted(viewers); });
    connect(&chat, &BarrageTool::didRecivedErrorCode, listening,
            [this](const QString& code) { didRecivedErrorCode(code); });
}

void AnchorChat::didRecivedErrorCode(const QString& code) {
    if (code != kSignedInElsewhere)
        return;
    // The broadcast goes on without chat; the account is signed out of the app.
    UserTool::logout({.owner = this, .success = [](const Json&) { RVSession::shared().resetUserData(); }});
}

}  // namespace rovane
