#pragma once

#include <QString>

namespace rovane {

/// Whether the text holds nothing but spaces, as servers send for a value they leave out.
inline bool isBlank(const QString& text) {
    return text.count(' ') == text.size();
}

/// The text, or the fallback when it is blank.
inline QString textOr(const QString& text, const QString& fallback) {
    return isBlank(text) ? fallback : text;
}

/// The text's first `length` units, or one fewer where the last would be the first half of a character
/// beyond the basic plane, such as an emoji: a cut never leaves half a character.
inline QString leadingUnits(const QString& text, qsizetype length) {
    if (text.size() <= length)
        return text;
    const bool splits = length > 0 && text[length - 1].isHighSurrogate();
    return text.first(splits ? length - 1 : length);
}

}  // namespace rovane
