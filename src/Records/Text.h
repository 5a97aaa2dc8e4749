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

}  // namespace rovane
