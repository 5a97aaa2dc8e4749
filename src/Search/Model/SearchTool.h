#pragma once

#include "Records/Json.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace rovane {

/// A text from the search service with the runs that matched the keyword.
struct HighlightedText {
    struct Run {
        int start = 0;
        int length = 0;
        bool operator==(const Run&) const = default;
    };

    QString text;
    std::vector<Run> marks;

    bool operator==(const HighlightedText&) const = default;
};

/// The keywords searched lately, and the service's markup of matches.
namespace SearchTool {
/// How many results a page of a search brings at the most.
inline constexpr int resultsPageSize = 20;

inline constexpr int kHistoryLimit = 10;

/// The latest first; nothing when no history was ever stored.
std::optional<QStringList> getHistory();
/// Puts the keyword first, once. Blank keywords are not kept; others are kept exactly as given.
void saveKeyword(const QString& keyword);
void saveHistory(const QStringList& keywords);
void cleanKeywords();

/// The hot words' reply kept earlier today; null when there is none.
Json hotWordsOfToday();
/// Keeps the reply, unless it has no hot words, to be used for the rest of the day.
void keepHotWords(const Json& reply);

/// The service wraps each match in "<em>" and "</em>". Each closing tag ends the opening one nearest
/// before it; the tags of such pairs go and what they enclose is marked. A tag without its partner stays
/// as text, since the markup cannot say what it meant.
HighlightedText getAttributedStringByString(const QString& text);
/// The text with every tag removed, paired or not.
QString withoutMarks(QString text);

}  // namespace SearchTool
}  // namespace rovane
