#include "App/Shell/LaunchOptions.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rovane {
namespace {

class LaunchOptionsTest : public testing::Test {
protected:
    QString configuration(const QByteArray& contents) {
        const QString path = folder.filePath(QString("config-%1.json").arg(++files_));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }

    /// The one line of a mistake; empty when the options were taken.
    QString mistakeIn(QStringList arguments) {
        arguments.prepend("rovane");
        const auto parsed = LaunchOptions::parse(arguments);
        const auto* exit = std::get_if<LaunchOptions::Exit>(&parsed);
        if (!exit)
            return {};
        EXPECT_NE(exit->code, 0);
        EXPECT_FALSE(exit->message.contains('\n')) << exit->message.toStdString();
        return exit->message;
    }

    QTemporaryDir folder;
    const QByteArray good =
        R"({"apiBaseUrl": "http://127.0.0.1:8080/api", "baseUrl": "http://127.0.0.1:8080"})";

private:
    int files_ = 0;
};

TEST_F(LaunchOptionsTest, AMistakeGetsOneLine) {
    const QString dataFolder = folder.filePath("data");
    const std::vector<std::pair<QStringList, QString>> cases{
        {{"--colour"}, "Unknown option 'colour'."},
        {{"--config"}, "Missing value after '--config'."},
        {{"--config", folder.filePath("none.json")}, "cannot read the configuration"},
        {{"--config", configuration("{\"apiBaseUrl\": ")}, "not a JSON object"},
        {{"--config", configuration("[]")}, "not a JSON object"},
        {{"--config", configuration(R"({"baseUrl": "http://127.0.0.1"})")}, "\"apiBaseUrl\" must be an http"},
        {{"--config", configuration(R"({"apiBaseUrl": "file:///etc", "baseUrl": "http://a"})")},
         "\"apiBaseUrl\""},
        {{"--config", configuration(good), "--data-dir", "/proc/none"}, "cannot write to the data folder"},
        {{"--config", configuration(good), "--data-dir", dataFolder, "room?roomid=1"}, "is not a link"},
        {{"--config", configuration(good), "--data-dir", dataFolder, "rovane:a", "rovane:b"},
         "is not a link"},
    };
    for (const auto& [arguments, mistake] : cases)
        EXPECT_TRUE(mistakeIn(arguments).contains(mistake)) << arguments.join(' ').toStdString();

    EXPECT_EQ(
        mistakeIn({"--config", configuration(good), "--data-dir", dataFolder, "rovane://enterRoom?roomid=1"}),
        "");
}

TEST_F(LaunchOptionsTest, BothProgramsSayAMistakeInOneLineAndFail) {
    const std::vector<std::pair<QString, QStringList>> cases{
        {"rovane", {"--config", configuration("{oops"), "--data-dir", folder.filePath("data")}},
        {"rovane", {"--colour"}},
        {"rovane-sandbox", {"--port", "eighty"}},
        {"rovane-sandbox", {"--colour"}},
    };
    for (const auto& [program, arguments] : cases) {
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
        ASSERT_TRUE(process.waitForFinished(20'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(process.exitCode(), 0);
        const QString said = QString::fromUtf8(process.readAllStandardError()).trimmed();
        EXPECT_TRUE(said.startsWith(program + ": ")) << said.toStdString();
        EXPECT_FALSE(said.contains('\n')) << said.toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    }
}

}  // namespace
}  // namespace rovane
