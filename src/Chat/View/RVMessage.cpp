#include "Chat/View/RVMessage.h"

#include "Chat/Model/RVChatMessage.h"
#include "Chat/Model/RVEmojiFile.h"
#include "Chat/View/ChatStyles.h"
#include "User/Model/RVUserLevelTool.h"

namespace rovane {
namespace {

namespace looks = ChatStyles::Line;

StyledText plain(const QString& text, const QColor& color, const QFont& font) {
    return {TextRun{.text = text, .color = color, .font = font}};
}

void append(StyledText& runs, StyledText more) {
    runs.insert(runs.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

StyledText chatLine(const ChatRow& row, const ChatLineStyle& style, const QFont& font) {
    StyledText runs;
    if (row.level > 0)
        runs.push_back(TextRun::picture(RVUserLevelTool::userLevelIcon(row.level), looks::badgeSize));
    if (row.guard > 0)
        runs.push_back(TextRun::picture(RVUserLevelTool::getLittelGuardIcon(row.guard), {16, 16}));
    const bool manager = row.permission >= kManagerPermission;
    if (manager)
        runs.push_back(TextRun::picture("chat_badge_manager", looks::badgeSize));
    if (!runs.empty())
        runs.push_back({.text = " "});
    const QColor name = manager ? RVChatMessage::managerColour : style.nameColor;
    append(runs, plain(row.senderName + "：", name, font));
    append(runs, withEmoticons(row.text, row.color.isValid() ? row.color : style.textColor, font,
                               font.pixelSize() + 6));
    return runs;
}

StyledText runsOf(const ChatRow& row, const ChatLineStyle& style, const QFont& font) {
    switch (row.kind) {
    case ChatLineKind::Chat:
        return chatLine(row, style, font);
    case ChatLineKind::Gift: {
        StyledText runs = plain(row.senderName, style.nameColor, font);
        append(runs, plain(row.text, style.giftColor, font));
        return runs;
    }
    case ChatLineKind::Welcome:
    case ChatLineKind::BlockNotice:
        return plain(row.text, style.systemColor, font);
    case ChatLineKind::SignIn:
        return plain(QString(style.greeting).arg(row.senderName, row.anchorName), style.systemColor, font);
    case ChatLineKind::Tip:
        return plain(row.text, row.color.isValid() ? row.color : style.systemColor, font);
    case ChatLineKind::FansSign:
        return plain(row.text, style.giftColor, font);
    case ChatLineKind::Other:
        break;
    }
    return {};
}

}  // namespace

StyledText shadowOf(StyledText runs) {
    for (TextRun& run : runs) {
        run.color = Colors::rimFor(run.color.isValid() ? run.color : Colors::textOnDark, ChatStyles::rim);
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

RVMessage RVMessage::make(const ChatRow& row, int cellWidth, const ChatLineStyle& style) {
    const QFont font = Fonts::of(ChatStyles::chatLine);
    TextLayout::Options options{.font = font, .color = style.textColor, .width = cellWidth - style.textInset};
    StyledText runs = runsOf(row, style, font);
    RVMessage line{row.kind, cellWidth, row, {}, {}, plainText(runs)};
    if (style.shadow)
        line.shadowLayout = std::make_shared<const TextLayout>(shadowOf(runs), options);
    line.textLayout = std::make_shared<const TextLayout>(std::move(runs), options);
    return line;
}

RVMessage RVMessage::waiting(ChatRow row) {
    return {.type = row.kind, .cellWidth = kNotLaidOut, .row = std::move(row)};
}

}  // namespace rovane
