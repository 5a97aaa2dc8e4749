#include "Search/Model/SearchModels.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

using SearchToolTest = AppTest;
using Mark = HighlightedText::Run;

TEST_F(SearchToolTest, OnlyPairedMarksBecomeHighlightsAndUnpairedTagsStayText) {
    const struct {
        QString marked;
        QString text;
        std::vector<Mark> marks;
    } cases[]{
        {"<em>老猫</em>打野", "老猫打野", {{0, 2}}},
        {"<em>阿</em>泽<em>Zed</em>", "阿泽Zed", {{0, 1}, {2, 3}}},
        {"没有标记", "没有标记", {}},
        {"", "", {}},
        {"<em>未闭合", "<em>未闭合", {}},
        {"只有</em>结尾", "只有</em>结尾", {}},
        {"<em>一</em>二<em>三", "一二<em>三", {{0, 1}}},
        // A closing tag before any opening one is text; the pair after it still counts.
        {"a</em>b<em>c</em>", "a</em>bc", {{7, 1}}},
        // Nested pairs mark what the outer one holds, without any tag.
        {"<em>a<em>b</em>c</em>d", "abcd", {{0, 3}}},
    };
    for (const auto& [marked, text, marks] : cases) {
        const HighlightedText result = SearchTool::getAttributedStringByString(marked);
        EXPECT_EQ(result.text, text) << marked;
        EXPECT_EQ(result.marks, marks) << marked;
    }
    EXPECT_EQ(SearchTool::withoutMarks("<em>a</em>b<em>c"), "abc");
}

TEST_F(SearchToolTest, TheHistoryKeepsTenDistinctKeywordsTheLatestFirst) {
    launch();
    EXPECT_EQ(SearchTool::getHistory(), std::nullopt);
    for (const char* keyword : {"一", "二", "三"})
        SearchTool::saveKeyword(keyword);
    SearchTool::saveKeyword("二");
    EXPECT_EQ(SearchTool::getHistory(), (QStringList{"二", "三", "一"}));
    for (const char* blank : {"", "   "})
        SearchTool::saveKeyword(blank);
    SearchTool::saveKeyword(" 空格 ");
    SearchTool::saveKeyword("Cat");
    SearchTool::saveKeyword("cat");
    EXPECT_EQ(SearchTool::getHistory()->mid(0, 3), (QStringList{"cat", "Cat", " 空格 "}));
    for (int number = 0; number < 12; ++number)
        SearchTool::saveKeyword(QString::number(number));
    EXPECT_EQ(SearchTool::getHistory()->size(), SearchTool::kHistoryLimit);
    EXPECT_EQ(SearchTool::getHistory()->front(), "11");
    SearchTool::cleanKeywords();
    EXPECT_EQ(SearchTool::getHistory(), QStringList());
}

TEST_F(SearchToolTest, AHitTakesTheSearchServicesOwnKeys) {
    const SearchLiveModel hit = SearchLiveModel::fromJson(QJsonObject{{"id", "9"},
                                                                      {"roomId", "140"},
                                                                      {"verScr", true},
                                                                      {"liveId", "140_live"},
                                                                      {"status", 1},
                                                                      {"nickName", "<em>糖</em>糖"},
                                                                      {"title", "<em>新</em>学的舞"}});
    EXPECT_EQ(hit.ID, "140");
    EXPECT_TRUE(hit.verscr);
    EXPECT_EQ(hit.videoId, "140_live");
    EXPECT_TRUE(hit.isLive());
    EXPECT_EQ(hit.nickname, "糖糖");
    EXPECT_EQ(hit.title, "新学的舞");
    EXPECT_EQ(hit.atrributedTitle, (HighlightedText{" 新学的舞", {{1, 1}}}));

    EXPECT_EQ(SearchVideoModel::fromJson(QJsonObject{{"playCnt", "12"}}).playCount, "12");
    const SearchVideoModel onlyShown = SearchVideoModel::fromJson(QJsonObject{{"playCount", "7"}});
    EXPECT_EQ(onlyShown.playCount, "7");
    EXPECT_EQ(onlyShown.playCnt, "");
}

}  // namespace
}  // namespace rovane
