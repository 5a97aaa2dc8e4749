#pragma once

#include "Platform/Scope.h"
#include "Records/Json.h"

#include <QRegularExpression>
#include <QStringList>

namespace rovane {

/// One emoticon. Those with a code travel in the text as `emojiText`; those without go as pictures.
struct RVEmoji {
    QString emojiName;
    QString emojiText;
    /// The name of its picture.
    QString emojiImage;
    /// A decimal text: 0 for a plain emoticon, one bit of the unlock mask for a mascot, empty for a picture.
    QString emojiCode;
    QString emojiGif;

    static RVEmoji fromJson(const Json& json);
};

enum class EmojiPackKind { Icons = 0, Mascots = 1, Chartlets = 2 };

/// How a pack is laid out on the emoticon keyboard, in points.
struct RVEmojiNorms {
    int lines = 0;
    double boardWH = 0;
    double spaceBoard = 0;
    double spaceHorizontalMin = 0;
    double spaceVerticalityMin = 0;

    static RVEmojiNorms of(EmojiPackKind kind);
};

/// A pack of emoticons.
struct RVEmojiM {
    QString name;
    /// The picture of its button on the keyboard's bar.
    QString image;
    QString Id;
    std::vector<RVEmoji> icons;
    EmojiPackKind type = EmojiPackKind::Icons;
    bool isLocked = false;

    RVEmojiNorms norms() const { return RVEmojiNorms::of(type); }
    int countOneLine(double screenWidth) const;
    int countOnePage(double screenWidth) const;
    int countPageAll(double screenWidth) const;
    int countPageIndex(int page, double screenWidth) const;
};

/// The emoticon packs of the application, read once from its resources.
class RVEmojiFile : public Service<RVEmojiFile> {
public:
    RVEmojiFile();

    const std::vector<RVEmojiM>& emojiModels() const { return packs_; }
    std::vector<RVEmojiM>& emojiModels() { return packs_; }
    const QStringList& emojiTexts() const { return texts_; }
    /// The emoticon of that text, or null.
    const RVEmoji* emojiByText(const QString& text) const;

    /// The text without any of the known emoticon texts.
    QString filterEmojiTextByText(const QString& text) const;
    /// The codes of all emoticons in the text, combined.
    qint64 getEmojisCodeByText(const QString& text) const;
    /// An emoticon's text: letters, digits or ideographs in square brackets.
    static const QRegularExpression& emoticonPattern();
    /// The text after the delete key: a known emoticon at its end goes whole, anything else by one character.
    QString deletingBackward(const QString& text) const;

private:
    std::vector<RVEmojiM> packs_;
    QStringList texts_;
};

}  // namespace rovane
