#include "Chat/Model/RVEmojiFile.h"

#include <QFile>

#include <cmath>

namespace rovane {
namespace {

constexpr auto kPackList = ":/chat/EmojiFile.json";

Json readResource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? Json::parse(file.readAll()) : Json();
}

std::optional<EmojiPackKind> packKind(qint64 type) {
    if (type < qint64(EmojiPackKind::Icons) || type > qint64(EmojiPackKind::Chartlets))
        return std::nullopt;
    return static_cast<EmojiPackKind>(type);
}

}  // namespace

RVEmoji RVEmoji::fromJson(const Json& json) {
    return {json["emojiName"].safeString(), json["emojiText"].safeString(), json["emojiImage"].safeString(),
            json["emojiCode"].safeString(), json["emojiGif"].safeString()};
}

RVEmojiNorms RVEmojiNorms::of(EmojiPackKind kind) {
    switch (kind) {
    case EmojiPackKind::Icons:
        return {3, 32, 12, 20, 15};
    case EmojiPackKind::Mascots:
        return {2, 60, 12, 5, 15};
    case EmojiPackKind::Chartlets:
        return {2, 54.5, 12, 20, 15};
    }
    return {};
}

int RVEmojiM::countOneLine(double screenWidth) const {
    const RVEmojiNorms sizes = norms();
    return int(std::floor((screenWidth - 2 * sizes.spaceBoard + sizes.spaceHorizontalMin) /
                          (sizes.boardWH + sizes.spaceHorizontalMin)));
}

int RVEmojiM::countOnePage(double screenWidth) const {
    // The last place of a page of plain icons holds the delete key.
    const int places = countOneLine(screenWidth) * norms().lines;
    return type == EmojiPackKind::Icons ? places - 1 : places;
}

int RVEmojiM::countPageAll(double screenWidth) const {
    const int perPage = countOnePage(screenWidth);
    return perPage > 0 ? (int(icons.size()) + perPage - 1) / perPage : 0;
}

int RVEmojiM::countPageIndex(int page, double screenWidth) const {
    const int perPage = countOnePage(screenWidth);
    return std::min(perPage, int(icons.size()) - page * perPage);
}

RVEmojiFile::RVEmojiFile() {
    for (const Json& entry : readResource(kPackList).safeArray()) {
        const std::optional<EmojiPackKind> kind = packKind(entry["type"].safeInteger());
        if (entry["disable"].safeBool() || entry["path"].safeString().isEmpty() || !kind)
            continue;
        const Json pack = readResource(":/" + entry["path"].safeString());
        packs_.push_back({
            .name = pack["name"].safeString(),
            .image = pack["image"].safeString(),
            .Id = entry["Id"].safeString(),
            .icons = listOf<RVEmoji>(pack["icons"]),
            .type = *kind,
            .isLocked = entry["locked"].safeBool(),
        });
        for (const RVEmoji& emoji : packs_.back().icons)
            texts_ += emoji.emojiText;
    }
}

const RVEmoji* RVEmojiFile::emojiByText(const QString& text) const {
    for (const RVEmojiM& pack : packs_) {
        for (const RVEmoji& emoji : pack.icons) {
            if (emoji.emojiText == text)
                return &emoji;
        }
    }
    return nullptr;
}

QString RVEmojiFile::filterEmojiTextByText(const QString& text) const {
    QString filtered = text;
    for (const QString& emojiText : texts_) {
        if (!emojiText.isEmpty())
            filtered.remove(emojiText);
    }
    return filtered;
}

qint64 RVEmojiFile::getEmojisCodeByText(const QString& text) const {
    qint64 code = 0;
    for (const RVEmojiM& pack : packs_) {
        for (const RVEmoji& emoji : pack.icons) {
            if (!emoji.emojiText.isEmpty() && text.contains(emoji.emojiText))
                code |= integerValue(emoji.emojiCode);
        }
    }
    return code;
}

const QRegularExpression& RVEmojiFile::emoticonPattern() {
    static const QRegularExpression pattern(R"(\[[a-zA-Z0-9\x{4e00}-\x{9fa5}]+\])");
    return pattern;
}

QString RVEmojiFile::deletingBackward(const QString& text) const {
    constexpr qsizetype shortestWithEmoticon = 4;
    if (text.size() >= shortestWithEmoticon && text.endsWith(']')) {
        QRegularExpressionMatch last;
        for (const QRegularExpressionMatch& match : emoticonPattern().globalMatch(text))
            last = match;
        if (last.hasMatch() && last.capturedEnd() == text.size() && texts_.contains(last.captured()))
            return text.first(last.capturedStart());
    }
    return text.isEmpty() ? text : text.chopped(1);
}

}  // namespace rovane
