#pragma once

#include "Ui/TextLayout.h"

#include <QJsonObject>

#include <memory>

namespace rovane {

enum class ChatLineKind {
    Chat = 0,
    Gift = 1,
    Welcome = 2,
    Other = 3,
    BlockNotice = 4,
    SignIn = 5,
    Tip = 6,
    FansSign = 7
};

/// How a list draws the text of its lines.
struct ChatLineStyle {
    QColor nameColor;
    QColor textColor;
    QColor systemColor;
    QColor giftColor;
    int fontSize = 13;
    /// The text is this much narrower than the list.
    int textInset = 40;
    /// Lines over the video get a dark shadow, laid out with them.
    bool shadow = false;
    /// The line that greets the viewer at the chat's sign-in, with the viewer's and the anchor's names.
    QString greeting = "亲爱的%1, 欢迎来到%2的直播间";
};

/// One line of a chat list: its command when it arrives, and its text laid out once the list shows it.
struct RVMessage {
    /// The width of a line whose text is not yet laid out.
    static constexpr int kNotLaidOut = -1;

    ChatLineKind type = ChatLineKind::Other;
    int cellWidth = 0;
    QJsonObject originMessage;
    std::shared_ptr<const TextLayout> textLayout;
    /// The same text as its shadow, for lines that cast one.
    std::shared_ptr<const TextLayout> shadowLayout;
    /// What the line says, without its pictures.
    QString text;

    /// A line of that kind that waits for its text.
    static RVMessage waiting(ChatLineKind type, const QJsonObject& command);
    /// A system line in a colour, waiting for its text.
    static RVMessage tip(const QString& text, const QColor& color);
    /// Builds and lays out the rich text of a line of that kind from its command.
    static RVMessage make(ChatLineKind type, const QJsonObject& command, int cellWidth,
                          const ChatLineStyle& style);

    bool isLaidOut() const { return textLayout != nullptr; }

    QSizeF size() const { return textLayout ? textLayout->size() : QSizeF(); }
    QString senderUid() const;
    QString senderName() const;
};

/// The runs as the shadow that lines over the video cast: each in black, or in white where that sets its
/// colour off better, with clear room where the pictures go.
StyledText shadowOf(StyledText runs);

/// The text with each known emoticon in its place as a picture.
StyledText withEmoticons(const QString& text, const QColor& color, const QFont& font, int pictureSize);

}  // namespace rovane
