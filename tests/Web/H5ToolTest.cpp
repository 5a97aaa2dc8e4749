#include "Web/Model/H5Tool.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace rovane {
namespace {

QJsonObject message(const QJsonValue& version, const QJsonValue& eventId = "JTN_login") {
    QJsonObject made{{"data", QJsonObject{{"event_id", eventId}, {"content", QJsonObject{{"n", 1}}}}}};
    if (!version.isUndefined())
        made["api_version"] = version;
    return made;
}

TEST(H5ToolTest, AMessageIsReadWhenItsVersionIsAtMostTheProgramsOwn) {
    const struct {
        QJsonValue version;
        bool accepted;
    } cases[] = {
        {"1.5", true},
        {1.5, true},
        {"1.50", true},
        {"1", true},
        {"abc", true},
        {"1.6", false},
        {2, false},
        {"", false},
        {"null", false},
        {QJsonValue::Null, false},
        {QJsonValue::Undefined, false},
        {"  ", false},
    };
    for (const auto& [version, accepted] : cases) {
        const std::optional<H5Model> read = H5Tool::parseJSData(message(version));
        EXPECT_EQ(read.has_value(), accepted) << QJsonValue(version).toVariant().toString().toStdString();
        if (read) {
            EXPECT_EQ(read->event, H5Event::Login);
        }
    }
}

TEST(H5ToolTest, TextAndObjectReadAlikeAndOnlyExactIdsCount) {
    const QString text = QString::fromUtf8(QJsonDocument(message("1.5")).toJson());
    const std::optional<H5Model> fromText = H5Tool::parseJSData(text);
    ASSERT_TRUE(fromText);
    EXPECT_EQ(fromText->event, H5Event::Login);
    EXPECT_EQ(fromText->content, (QJsonObject{{"n", 1}}));

    EXPECT_EQ(H5Tool::parseJSData(message("1.5", "jtn_login"))->event, H5Event::None);
    EXPECT_EQ(H5Tool::parseJSData(message("1.5", 19))->event, H5Event::None);
    EXPECT_EQ(H5Tool::parseJSData(QJsonObject{{"api_version", "1"}})->content, QJsonObject());
    for (const QJsonValue& broken : {QJsonValue("{not json"), QJsonValue("[1]"), QJsonValue(7), QJsonValue()})
        EXPECT_FALSE(H5Tool::parseJSData(broken));
}

TEST(H5ToolTest, EveryEventOfTheTableHasItsNumber) {
    EXPECT_EQ(RVH5EventTool::getTypeByEventId("JTN_barrage"), H5Event::Barrage);
    EXPECT_EQ(RVH5EventTool::getTypeByEventId("JTN_go_firework"), H5Event::GoFirework);
    EXPECT_EQ(RVH5EventTool::getTypeByEventId("JTN_browser_openweb"), H5Event::BrowserOpenWeb);
    EXPECT_EQ(RVH5EventTool::getTypeByEventId("JTN_Alert"), H5Event::Alert);
    EXPECT_EQ(RVH5EventTool::getTypeByEventId(""), H5Event::None);
}

}  // namespace
}  // namespace rovane
