#include "Chat/Model/RVKeywordAnimModel.h"

namespace rovane {
namespace {

constexpr auto kDefaultKeyword = "新年";

}  // namespace

const QHash<QString, QStringList>& RVKeywordAnimModel::keywordDic() {
    static const QHash<QString, QStringList> table{
        {"新年", {"新年1", "新年2", "新年3", "新年4", "新年5"}},
        {"过年", {"新年1", "新年2", "新年3", "新年4", "新年5"}},
        {"红包", {"红包"}},
        {"压岁钱", {"红包"}},
        {"恭喜发财", {"发财1", "发财2"}},
        {"发财", {"发财1", "发财2"}},
        {"鞭炮", {"烟花1", "烟花2", "烟花3"}},
        {"烟花", {"烟花1", "烟花2", "烟花3"}},
        {"年夜饭", {"年夜饭1", "年夜饭2", "年夜饭3"}},
        {"饺子", {"饺子"}},
    };
    return table;
}

RVKeywordAnimModel RVKeywordAnimModel::keywordAnmModelWithDict(const Json& fall) {
    RVKeywordAnimModel model{.host = fall["host"].safeString()};
    for (const Json& group : fall["list"].safeArray()) {
        for (const QString& word : group["words"].safeString().split(',', Qt::SkipEmptyParts))
            model.dataDict[word] = keywordDic().value(word, keywordDic().value(kDefaultKeyword));
    }
    return model;
}

}  // namespace rovane
