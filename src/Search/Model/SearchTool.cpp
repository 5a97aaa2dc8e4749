#include "Search/Model/SearchTool.h"

#include "App/State/RVSettings.h"
#include "App/State/StoredRecords.h"
#include "Common/Model/CommonFunc.h"
#include "Platform/Clock.h"

namespace rovane::SearchTool {
namespace {

const DeviceSetting<QJsonObject> kHistory{"search_history_id"};
/// The hot words' reply, kept under its request's key with the time it came.
const CachedReply kHotWords{"touch/search/v2.1/hotwords.json"};
constexpr auto kCacheTime = "cache_time";
constexpr auto kCacheTimeFormat = "yyyy-MM-dd HH:mm:ss";
constexpr qint64 kDay = 24 * 60 * 60;
const QString kOpening = "<em>";
const QString kClosing = "</em>";

struct Tag {
    int position;
    bool opening;
};

/// The tags in the order they stand, each with whether it opens.
std::vector<Tag> tagsOf(const QString& text) {
    std::vector<Tag> tags;
    for (int position = 0; (position = text.indexOf('<', position)) >= 0; ++position) {
        if (QStringView(text).mid(position).startsWith(kOpening))
            tags.push_back({position, true});
        else if (QStringView(text).mid(position).startsWith(kClosing))
            tags.push_back({position, false});
    }
    return tags;
}

}  // namespace

std::optional<QStringList> getHistory() {
    const QJsonObject record = RVSettings::shared().value(kHistory);
    if (record.isEmpty())
        return std::nullopt;
    QStringList keywords;
    for (const Json& keyword : Json(record)["data"].safeArray())
        keywords << keyword.safeString();
    return keywords;
}

void saveKeyword(const QString& keyword) {
    if (CommonFunc::isEmptyString(keyword))
        return;
    QStringList keywords = getHistory().value_or(QStringList());
    keywords.removeAll(keyword);
    keywords.prepend(keyword);
    while (keywords.size() > kHistoryLimit)
        keywords.removeLast();
    saveHistory(keywords);
}

void saveHistory(const QStringList& keywords) {
    RVSettings::shared().setValue(kHistory, QJsonObject{{"data", QJsonArray::fromStringList(keywords)}});
}

Json hotWordsOfToday() {
    const Json record = kHotWords.value();
    if (!record.isObject())
        return {};
    const QDateTime stored = QDateTime::fromString(record[kCacheTime].safeString(), kCacheTimeFormat);
    // Whole days between, as a calendar counts them: less than one either way is the same day.
    return stored.isValid() && stored.secsTo(Clock::now()) / kDay == 0 ? record : Json();
}

void keepHotWords(const Json& reply) {
    if (reply["data"].safeArray().empty())
        return;
    QJsonObject record = reply.safeDict();
    record[kCacheTime] = Clock::now().toString(kCacheTimeFormat);
    kHotWords.keep(record);
}

void cleanKeywords() {
    saveHistory({});
}

HighlightedText getAttributedStringByString(const QString& text) {
    const std::vector<Tag> tags = tagsOf(text);
    // Pairs by their places in `tags`; what is left on `open` at the end never closed.
    std::vector<bool> paired(tags.size(), false);
    std::vector<size_t> open;
    for (size_t index = 0; index < tags.size(); ++index) {
        if (tags[index].opening) {
            open.push_back(index);
        } else if (!open.empty()) {
            paired[open.back()] = paired[index] = true;
            open.pop_back();
        }
    }

    HighlightedText result;
    int depth = 0;
    int copied = 0;
    const auto copyUpTo = [&](int end) {
        const QString piece = text.mid(copied, end - copied);
        if (depth > 0 && !piece.isEmpty()) {
            auto& marks = result.marks;
            if (!marks.empty() && marks.back().start + marks.back().length == result.text.size())
                marks.back().length += int(piece.size());
            else
                marks.push_back({int(result.text.size()), int(piece.size())});
        }
        result.text += piece;
        copied = end;
    };
    for (size_t index = 0; index < tags.size(); ++index) {
        if (!paired[index])
            continue;
        copyUpTo(tags[index].position);
        copied += int(tags[index].opening ? kOpening.size() : kClosing.size());
        depth += tags[index].opening ? 1 : -1;
    }
    copyUpTo(int(text.size()));
    return result;
}

QString withoutMarks(QString text) {
    return text.remove(kOpening).remove(kClosing);
}

}  // namespace rovane::SearchTool
