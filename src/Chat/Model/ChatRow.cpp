#include "Chat/Model/ChatRow.h"

#include "Chat/Model/RVChatMessage.h"

namespace rovane {
namespace {

/// The colour in which a list shows a chat line: a colour barrage or a standing keeps its own, which the
/// sender's line has whoever reads it.
QColor lineColor(const Json& command) {
    RVChatMessage message = RVChatMessage::fromJson(command);
    if (message.msgc > 0)
        return message.fullColor;
    const QColor standing = message.getBrgColor(false);
    return standing == Qt::white ? QColor() : standing;
}

ChatRow chatLine(const Json& command) {
    return {
        .kind = ChatLineKind::Chat,
        .senderUid = command["fromuid"].safeString(),
        .senderName = command["fromname"].safeString(),
        .text = command["content"].safeString(),
        .level = command["level"].safeInteger(),
        .guard = command["guard"].safeInt(),
        .permission = command["permission"].safeInteger(),
        .color = lineColor(command),
        .ip = command["ip"].safeString(),
    };
}

ChatRow blockNotice(const Json& command) {
    const bool lifted = command["action"].safeInteger() == 0 && !command["action"].isNull();
    return {.kind = ChatLineKind::BlockNotice,
            .text = QString("%1已被%2%3")
                        .arg(command["blockname"].safeString(), command["operatename"].safeString(),
                             lifted ? "解除禁言" : "禁言")};
}

}  // namespace

ChatRow ChatRow::line(const RVChatMessage& line) {
    return chatLine(Json(line.dict));
}

ChatRow ChatRow::fromJson(ChatLineKind kind, const Json& command) {
    switch (kind) {
    case ChatLineKind::Chat:
        return chatLine(command);
    case ChatLineKind::Welcome:
        return {.kind = kind,
                .text = QString("欢迎%1进入直播间")
                            .arg(command["data"]["fansname"].safeString() +
                                 command["data"]["vname"].safeString() + command["nickname"].safeString())};
    case ChatLineKind::BlockNotice:
        return blockNotice(command);
    case ChatLineKind::SignIn:
        return signIn({}, {});
    case ChatLineKind::Tip: {
        const QColor color(command["data"]["color"].safeString());
        return tip(command["data"]["tip_text"].safeString(), color);
    }
    case ChatLineKind::FansSign:
        return {.kind = kind,
                .senderName = command["nickname"].safeString(),
                .text = QString("%1 完成了今日粉丝签到").arg(command["nickname"].safeString())};
    case ChatLineKind::Gift:
    case ChatLineKind::Other:
        break;
    }
    return {.kind = kind};
}

ChatRow ChatRow::signIn(const QString& viewerName, const QString& anchorName) {
    return {.kind = ChatLineKind::SignIn, .senderName = viewerName, .anchorName = anchorName};
}

ChatRow ChatRow::tip(const QString& text, const QColor& color) {
    return {.kind = ChatLineKind::Tip, .text = text, .color = color};
}

}  // namespace rovane
