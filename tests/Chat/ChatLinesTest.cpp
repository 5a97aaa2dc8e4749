#include "Chat/Model/ChatLines.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace rovane {
namespace {

TEST(ChatLinesTest, ALineTakesTheColourOfItsSender) {
    struct Case {
        QJsonObject line;
        QColor colour;
    };
    const std::vector<Case> cases{
        {{{"permission", 40}, {"inweeklist", 1}}, QColor(0xFE4300)},
        {{{"intotallist", 1}}, QColor(0x0DA2F5)},
        {{{"usexuanzi", 1}}, QColor(0x11BD3A)},
        {{{"fromuid", "7"}}, QColor(0x3959E3)},
        {{{"fromuid", "8"}}, Qt::white},
        {{}, Qt::white},
        {{{"dp", 30}, {"permission", 40}}, QColor()},
        {{{"toid", "9"}, {"permission", 40}}, QColor()},
    };
    for (const Case& each : cases) {
        QJsonObject command = each.line;
        command["cmdid"] = "chatmessage";
        command["content"] = "一";
        EXPECT_EQ(ChatLines::received(command, "7").textColor, each.colour)
            << QJsonDocument(each.line).toJson().toStdString();
    }
    const RVChatMessage empty =
        ChatLines::received({{"cmdid", "chatmessage"}, {"content", ""}, {"permission", 40}}, "7");
    EXPECT_FALSE(empty.textColor.isValid());
}

TEST(ChatLinesTest, TheContentIsDecodedOnceAndANoticeIsToOneViewer) {
    const RVChatMessage line = ChatLines::received(
        {{"cmdid", "chatmessage"}, {"content", "&amp;lt;b&gt;"}, {"toid", "9"}, {"fromuid", "7"}}, "7");
    EXPECT_EQ(line.dict["content"], "&lt;b>");
    EXPECT_EQ(line.content, "&amp;lt;b&gt;") << "as it came";
    EXPECT_TRUE(line.isNotice());
    EXPECT_FALSE(ChatLines::received({{"cmdid", "chatmessage"}, {"toid", "0"}}, "7").isNotice());
}

}  // namespace
}  // namespace rovane
