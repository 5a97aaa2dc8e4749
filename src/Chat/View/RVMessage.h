#pragma once

#include "Chat/Model/ChatRow.h"
#include "Ui/TextLayout.h"

#include <memory>

namespace rovane {

/// How a list draws the text of its lines.
struct ChatLineStyle {
    QColor nameColor;
    QColor textColor;
    QColor systemColor;
    QColor giftColor;
    /// The text is this much narrower than the list.
    int textInset = 40;
    /// Lines over the video get a dark shadow, laid out with them.
    bool shadow = false;
    /// The line that greets the viewer at the chat's sign-in, with the viewer's and the anchor's names.
    QString greeting = "亲爱的%1, 欢迎来到%2的直播间";
};

/// One line of a chat list: its row when it arrives, and its text laid out once the list shows it.
struct RVMessage {
    /// The width of a line whose text is not yet laid out.
    static constexpr int kNotLaidOut = -1;

    ChatLineKind type = ChatLineKind::Other;
    int cellWidth = 0;
    ChatRow row;
    std::shared_ptr<const TextLayout> textLayout;
    /// The same text as its shadow, for lines that cast one.
    std::shared_ptr<const TextLayout> shadowLayout;
    /// What the line says, without its pictures.
    QString text;

    /// A line that waits for its text.
    static RVMessage waiting(ChatRow row);
    /// Builds and lays out the rich text of a row.
    static RVMessage make(const ChatRow& row, int cellWidth, const ChatLineStyle& style);

    bool isLaidOut() const { return textLayout != nullptr; }

    QSizeF size() const { return textLayout ? textLayout->size() : QSizeF(); }
    const QString& senderUid() const { return row.senderUid; }
    const QString& senderName() const { return row.senderName; }
};

/// The runs as the shadow that lines over the video cast: each in black, or in white where that sets its
/// colour off better, with clear room where the pictures go.
StyledText shadowOf(StyledText runs);

/// The text with each known emoticon in its place as a picture.
StyledText withEmoticons(const QString& text, const QColor& color, const QFont& font, int pictureSize);

}  // namespace rovane
