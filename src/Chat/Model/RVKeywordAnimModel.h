#pragma once

#include "Records/Json.h"

#include <QHash>
#include <QStringList>

namespace rovane {

/// The room's animation keywords, each with the pictures that rain when a line says exactly that word.
struct RVKeywordAnimModel {
    QString host;
    /// Keyword to picture names.
    QHash<QString, QStringList> dataDict;

    /// From the "fall" of the room information; a word that the app has no pictures for rains those of 新年.
    static RVKeywordAnimModel keywordAnmModelWithDict(const Json& fall);
    /// The built-in pictures of each keyword.
    static const QHash<QString, QStringList>& keywordDic();

    /// The pictures of a line that is one of the keywords, whole and exact.
    QStringList searchKeyword(const QString& line) const { return dataDict.value(line); }
};

}  // namespace rovane
