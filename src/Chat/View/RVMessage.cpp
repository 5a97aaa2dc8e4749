#include "Chat/View/RVMessage.h"

#include "Chat/Model/RVChatMessage.h"
#include "Chat/Model/RVEmojiFile.h"
#include "Gift/Model/GiftCommands.h"
#include "Network/Barrage/BarrageTool.h"
#include "Records/Json.h"
#include "User/Model/RVUserLevelTool.h"

namespace rovane {
namespace {

constexpr QSize kBadgeSize{28, 14};

StyledText plain(const QString& text, const QColor& color, const QFont& font) {
    return {TextRun{.text = text, .color = color, .font = font}};
}

void append(StyledText& runs, StyledText more) {
    runs.insert(runs.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

/// The colour in which a list shows a chat line: a colour barrage or a standing keeps its own.
QColor lineColor(const Json& command, const ChatLineStyle& style) {
    RVChatMessage message = RVChatMessage::fromJson(command);
    if (message.msgc > 0)
        return message.fullColor;
    const QColor standing = message.getBrgColor(false);
    return standing == Qt::white ? style.textColor : standing;
}

StyledText chatLine(const Json& command, const ChatLineStyle& style, const QFont& font) {
    StyledText runs;
    if (const qint64 level = command["level"].safeInteger(); level > 0)
        runs.push_back(TextRun::picture(RVUserLevelTool::userLevelIcon(level), kBadgeSize));
    if (const int guard = command["guard"].safeInt(); guard > 0)
        runs.push_back(TextRun::picture(RVUserLevelTool::getLittelGuardIcon(guard), {16, 16}));
    const bool manager = command["permission"].safeInteger() >= kManagerPermission;
    if (manager)
        runs.push_back(TextRun::picture("chat_badge_manager", kBadgeSize));
    if (!runs.empty())
        runs.push_back({.text = " "});
    const QColor name = manager ? RVChatMessage::managerColour : style.nameColor;
    append(runs, plain(command["fromname"].safeString() + "：", name, font));
    append(runs, withEmoticons(command["content"].safeString(), lineColor(command, style), font,
                               font.pixelSize() + 6));
    return runs;
}

StyledText giftLine(const Json& command, const ChatLineStyle& style, const QFont& font) {
    const Json data = command["data"];
    StyledText runs = plain(data["nickname"].safeString(), style.nameColor, font);
    append(runs, plain(GiftCommands::giftText(data).mid(data["nickname"].safeString().size()),
                       style.giftColor, font));
    return runs;
}

StyledText blockNotice(const Json& command, const ChatLineStyle& style, const QFont& font) {
    const bool lifted = command["action"].safeInteger() == 0 && !command["action"].isNull();
    const QString text = QString("%1已被%2%3")
                             .arg(command["blockname"].safeString(), command["operatename"].safeString(),
                                  lifted ? "解除禁言" : "禁言");
    return plain(text, style.systemColor, font);
}

StyledText runsOf(ChatLineKind type, const Json& command, const ChatLineStyle& style, const QFont& font) {
    const ChatIdentity& identity = BarrageTool::shared().identity();
    switch (type) {
    case ChatLineKind::Chat:
        return chatLine(command, style, font);
    case ChatLineKind::Gift:
        return giftLine(command, style, font);
    case ChatLineKind::Welcome:
        return plain(QString("欢迎%1进入直播间")
                         .arg(command["data"]["fansname"].safeString() +
                              command["data"]["vname"].safeString() + command["nickname"].safeString()),
                     style.systemColor, font);
    case ChatLineKind::BlockNotice:
        return blockNotice(command, style, font);
    case ChatLineKind::SignIn:
        return plain(QString(style.greeting)
                         .arg(identity.userNickName.isEmpty() ? QString("游客") : identity.userNickName,
                              identity.anchorNickName),
                     style.systemColor, font);
    case ChatLineKind::Tip: {
        const QColor color(command["data"]["color"].safeString());
        return plain(command["data"]["tip_text"].safeString(), color.isValid() ? color : style.systemColor,
                     font);
    }
    case ChatLineKind::FansSign:
        return plain(QString("%1 完成了今日粉丝签到").arg(command["nickname"].safeString()), style.giftColor,
                     font);
    case ChatLineKind::Other:
        break;
    }
    return {};
}

}  // namespace

StyledText shadowOf(StyledText runs) {
    for (TextRun& run : runs) {
        run.color = Colors::rimFor(run.color.isValid() ? run.color : QColor(Qt::white), Qt::black);
        if (!run.image.isNull()) {
            QPixmap clear(run.image.size());
            clear.setDevicePixelRatio(run.image.devicePixelRatio());
            clear.fill(Qt::transparent);
            run.image = clear;
        }
    }
    return runs;
}

StyledText withEmoticons(const QString& text, const QColor& color, const QFont& font, int pictureSize) {
    StyledText runs;
    qsizetype from = 0;
    const auto addText = [&](qsizetype end) {
        if (end > from)
            runs.push_back({.text = text.mid(from, end - from), .color = color, .font = font});
    };
    for (const QRegularExpressionMatch& match : RVEmojiFile::emoticonPattern().globalMatch(text)) {
        const RVEmoji* emoji = RVEmojiFile::shared().emojiByText(match.captured());
        if (!emoji || emoji->emojiCode.isEmpty())
            continue;
        addText(match.capturedStart());
        runs.push_back(TextRun::picture(emoji->emojiImage + (emoji->emojiCode == "0" ? "" : "_unlock"),
                                        {pictureSize, pictureSize}));
        from = match.capturedEnd();
    }
    addText(text.size());
    return runs;
}

RVMessage RVMessage::make(ChatLineKind type, const QJsonObject& command, int cellWidth,
                          const ChatLineStyle& style) {
    const QFont font = Fonts::regular(style.fontSize);
    TextLayout::Options options{.font = font, .color = style.textColor, .width = cellWidth - style.textInset};
    StyledText runs = runsOf(type, Json(command), style, font);
    RVMessage line{type, cellWidth, command, {}, {}, plainText(runs)};
    if (style.shadow)
        line.shadowLayout = std::make_shared<const TextLayout>(shadowOf(runs), options);
    line.textLayout = std::make_shared<const TextLayout>(std::move(runs), options);
    return line;
}

RVMessage RVMessage::waiting(ChatLineKind type, const QJsonObject& command) {
    return {.type = type, .cellWidth = kNotLaidOut, .originMessage = command};
}

RVMessage RVMessage::tip(const QString& text, const QColor& color) {
    return waiting(ChatLineKind::Tip, {{"data", QJsonObject{{"tip_text", text}, {"color", color.name()}}}});
}

QString RVMessage::senderUid() const {
    return Json(originMessage)["fromuid"].safeString();
}

QString RVMessage::senderName() const {
    return Json(originMessage)["fromname"].safeString();
}

}  // namespace rovane
