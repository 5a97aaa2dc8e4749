#include "Common/Model/Formats.h"
#include "Records/Json.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

Json valueOf(const char* json) {
    return Json::parse(QByteArray("[") + json + "]").at(0);
}

TEST(JsonTest, TheIntegerReaderTakesNumbersAndNumericText) {
    const std::vector<std::pair<const char*, qint64>> cases{
        {"42", 42},  {"\"42\"", 42}, {"\"-7\"", -7},    {"\"12abc\"", 12},
        {"3.9", 3},  {"\"abc\"", 0}, {"\"\"", 0},       {"null", 0},
        {"true", 1}, {"[1]", 0},     {"{\"a\": 1}", 0}, {"\"8589934592\"", 8589934592},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(valueOf(json).safeInteger(), expected) << json;
    EXPECT_EQ(Json(QJsonObject{{"id", "65"}})["id"].safeInteger(), 65);
    EXPECT_EQ(Json(QJsonObject{})["id"].safeInteger(), 0);
    EXPECT_EQ(valueOf("\"8589934592\"").safeInt(), INT_MAX);
}

TEST(JsonTest, TheTextReaderGivesNumbersAsDecimalsAndNullAsEmpty) {
    const std::vector<std::pair<const char*, QString>> cases{
        {"\"房间\"", "房间"}, {"12", "12"},     {"-3", "-3"},    {"2.5", "2.5"}, {"0", "0"},
        {"null", ""},         {"\"null\"", ""}, {"[\"a\"]", ""}, {"{}", ""},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(valueOf(json).safeString(), expected) << json;
    EXPECT_EQ(Json(QJsonObject{})["missing"].safeString(), "");
}

TEST(JsonTest, TheBooleanReaderTakesNumbersAndWords) {
    const std::vector<std::pair<const char*, bool>> cases{
        {"true", true},    {"false", false}, {"1", true},        {"0", false},
        {"\"1\"", true},   {"\"0\"", false}, {"\"true\"", true}, {"\"YES\"", true},
        {"\"no\"", false}, {"null", false},  {"[1]", false},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(valueOf(json).safeBool(), expected) << json;
}

TEST(JsonTest, OnlyAnObjectOrAnArrayParses) {
    EXPECT_TRUE(Json::parse(R"({"code": 0})").isObject());
    EXPECT_TRUE(Json::parse("[]").isArray());
    for (const char* text : {"", "<html>", "{\"code\": 0", "42", "\"text\""})
        EXPECT_TRUE(Json::parse(text).isNull()) << text;
    EXPECT_TRUE(Json::parseBase64("e30=").isObject());
    EXPECT_TRUE(Json::parseBase64("e30=!").isNull());
}

TEST(JsonTest, ListsKeepOnlyObjects) {
    struct Record {
        QString id;
        static Record fromJson(const Json& json) { return {json["id"].safeString()}; }
    };
    const std::vector<Record> records = listOf<Record>(valueOf(R"([{"id": 1}, 2, null, {"id": "b"}])"));
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[1].id, "b");
    EXPECT_TRUE(listOf<Record>(valueOf(R"({"id": 1})")).empty());
}

TEST(JsonTest, CountsAreShortenedInTenThousandsAndHundredMillions) {
    const std::vector<std::pair<qint64, QString>> cases{
        {0, "0"},
        {9999, "9999"},
        {10000, "1.0万"},
        {12345, "1.2万"},
        {99999999, "1.0亿"},
        {99940000, "9994.0万"},
        {100000000, "1.0亿"},
        {1250000000, "12.5亿"},
        {-5, "-5"},
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(getNumberFormat(count), text) << count;
}

}  // namespace
}  // namespace rovane
