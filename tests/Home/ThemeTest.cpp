#include "Common/Model/ZipArchive.h"
#include "Home/Model/RVThemeManager.h"
#include "Support/AppTest.h"
#include "Support/Archive.h"

#include <QDirIterator>

namespace rovane {
namespace {

using Entries = ArchiveEntries;

QStringList filesUnder(const QString& folder) {
    QStringList files;
    for (QDirIterator found(folder, QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
        files += QDir(folder).relativeFilePath(found.next());
    files.sort();
    return files;
}

TEST(ThemeTest, AnArchiveUnpacksOnlyInsideItsFolder) {
    const std::vector<std::pair<Entries, bool>> cases{
        {{{"theme.json", "{}"}, {"tabs/home.png", "png"}}, true},
        {{{"theme.json", "{}"}, {"../escaped.png", "png"}}, false},
        {{{"theme.json", "{}"}, {"tabs/../../escaped.png", "png"}}, false},
        {{{"theme.json", "{}"}, {"/tmp/escaped.png", "png"}}, false},
        {{{"theme.json", "{}"}, {"huge.png", QByteArray((64 << 20) + 1, '\0')}}, false},
    };
    for (const auto& [entries, unpacks] : cases) {
        QTemporaryDir root;
        const QString folder = root.filePath("skins/spring");
        EXPECT_EQ(unpackZip(zipOf(entries), folder), unpacks) << entries.back().first.toStdString();
        const QStringList unpacked{"skins/spring/tabs/home.png", "skins/spring/theme.json"};
        EXPECT_EQ(filesUnder(root.path()), unpacks ? unpacked : QStringList())
            << entries.back().first.toStdString();
    }

    QTemporaryDir root;
    EXPECT_FALSE(unpackZip("PK\3\4 but not really", root.filePath("skin")));
    EXPECT_EQ(filesUnder(root.path()), QStringList());
}

class ThemeDownloadTest : public AppTest {
protected:
    void offer(const QByteArray& archive, Duration lasting) {
        const qint64 now = clock.now().toSecsSinceEpoch();
        const QJsonObject skin{
            {"url", server.baseUrl() + "/skins/spring.zip"},
            {"startTime", now - 60},
            {"endTime", now + std::chrono::duration_cast<std::chrono::seconds>(lasting).count()}};
        server.override("theme/6.json", sandbox::ok(skin));
        server.get("skins/spring.zip", [archive](const sandbox::Request&) {
            return sandbox::Response{.body = archive, .contentType = "application/zip"};
        });
    }
};

TEST_F(ThemeDownloadTest, ASkinTintsAndReplacesPicturesUntilItRunsOut) {
    const QByteArray settings =
        R"({"tintColorStr": "e0402f", "images": {"tab_home_selected": "tabs/home.png", "stolen": "../../secrets"}})";
    offer(zipOf({{"theme.json", settings}, {"tabs/home.png", "png"}}), 1h);
    launch();
    RVThemeManager& theme = RVThemeManager::shared();
    EXPECT_EQ(theme.tintColor(), QColor("#e0402f"));
    EXPECT_TRUE(QFile::exists(theme.pictureFile("tab_home_selected")));
    EXPECT_EQ(theme.pictureFile("stolen"), "");
    EXPECT_EQ(theme.pictureFile("tab_me_selected"), "");

    restart();
    EXPECT_EQ(server.requests("skins").size(), 1U);
    EXPECT_EQ(RVThemeManager::shared().tintColor(), QColor("#e0402f"));

    quit();
    clock.advance(2h);
    launch();
    EXPECT_EQ(RVThemeManager::shared().tintColor(), QColor("#36a7e1"));
    EXPECT_EQ(RVThemeManager::shared().pictureFile("tab_home_selected"), "");
}

TEST_F(ThemeDownloadTest, AnArchiveThatWouldWriteOutsideIsNotInstalled) {
    offer(zipOf({{"theme.json", R"({"tintColorStr": "e0402f"})"}, {"../../escaped.png", "png"}}), 1h);
    launch();
    EXPECT_EQ(RVThemeManager::shared().tintColor(), QColor("#36a7e1"));
    EXPECT_TRUE(QDir(dataFolder.path()).entryList({"escaped.png"}).isEmpty());
    EXPECT_EQ(filesUnder(dataFolder.filePath("Themes")), QStringList());
}

}  // namespace
}  // namespace rovane
